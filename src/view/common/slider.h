// Lets a knob be dragged along a straight track, snapping to a fixed number of steps.
#pragma once

#include "view/core/prelude.h"

namespace view {

struct SliderPos {
    enum class DIRECTION { HORIZONTAL, VERTICAL };

    double InitPos = 0;
    double MinPos = 0;
    double MaxPos = 0;
    int BlockNum = 2;
    DIRECTION Direction = DIRECTION::HORIZONTAL;
    // The knob's other coordinate.
    double EternalPos = 0;
    int Priority = 0;
    // Taken off the touch's coordinate.
    double PosRevise = 0;
};

struct SliderSource {
    using Move = std::function<void(double curPos, int curSelectNum)>;

    Move MoveBegin = [](double, int) {};
    Move MoveStep = [](double, int) {};
    Move MoveEnd = [](double, int) {};
    std::function<void()> LessThanMin = [] {};
    std::function<void()> MoreThanMax = [] {};
};

// The knob's touch area: a child of the knob, reaching half a knob beyond each side.
class Slider : public Layer {
public:
    static void Init(SliderSource source, Node& knob, const SliderPos& track) {
        knob.Add<Slider>(std::move(source), knob, track);
    }
    Slider(SliderSource source, Node& knob, const SliderPos& track);

private:
    void DragTo(Point touch);
    void PlaceKnob();

    SliderSource m_source;
    Node& m_knob;
    SliderPos m_track;
    std::vector<double> PosTable;
    double CurPos;
    int SelectNum = 1;
};

}  // namespace view
