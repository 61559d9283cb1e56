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

    // Written by Init: the place of each step, from 1, for a caller that moves the knob itself.
    std::vector<double> PosTable;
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
    // Writes back the start, held within the track, and the places of the steps.
    static std::shared_ptr<Slider> Init(SliderSource source, Node& knob, SliderPos& track) {
        auto slider = knob.Add<Slider>(std::move(source), knob, track);
        track.InitPos = slider->CurPos;
        track.PosTable = slider->PosTable;
        return slider;
    }
    Slider(SliderSource source, Node& knob, const SliderPos& track);

    // Puts the knob on a step, from 1, as a drag that ends there would.
    void SelectBlock(int block);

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
