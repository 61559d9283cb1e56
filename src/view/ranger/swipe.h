// A sideways swipe that pages through a ring: it counts only when it ends moving away from where it began.
#pragma once

#include "view/core/prelude.h"

namespace view::ranger {

// The way that the finger moved: LEFT leads to the next entry, RIGHT to the one before.
enum class SWITCH { NONE = 0, LEFT = 1, RIGHT = 2 };

// The entry that `direction` leads to, in a ring numbered from 1 to `count`.
constexpr int StepInRing(int current, int count, SWITCH direction) {
    if (direction == SWITCH::LEFT) return current % count + 1;
    if (direction == SWITCH::RIGHT) return (current + count - 2) % count + 1;
    return current;
}

// Of a touch that has ended.
SWITCH SwipeDirection(const Touch& touch);

// `moved` hears the distance in x from the start. A cancelled touch ends with NONE.
TouchHandler SwipeHandler(std::function<void(double distance)> moved, std::function<void(SWITCH)> ended);

}  // namespace view::ranger
