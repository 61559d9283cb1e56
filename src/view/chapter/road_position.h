// Where the avatar is on a city's road of stages: on one dot, or on its way from one to the next.
#pragma once

#include <algorithm>
#include <vector>

namespace view::chapter {

struct RoadPosition {
    int prev = 1;
    int next = 1;

    // Heads for `target` and gives the dots on the way, the target last; none when it rests there already.
    std::vector<int> SetOut(int target) {
        const int left = std::min(prev, next);
        const int right = std::max(prev, next);
        const int step = target > left ? 1 : -1;
        std::vector<int> dots;
        for (int dot = step > 0 ? left : right; dot != target;) dots.push_back(dot += step);
        if (dots.empty()) return dots;

        if (prev == dots.front()) prev = next;
        next = dots.front();
        return dots;
    }

    void Pass() {
        const int step = next - prev;
        prev = next;
        next += step;
    }

    void Arrive() { prev = next; }
};

}  // namespace view::chapter
