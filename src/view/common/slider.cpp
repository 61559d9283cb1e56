/*
 * Turns touches on a knob into steps along a track and reports them through the source's
 * callbacks. The constructor computes the place of each step, and DragTo walks from the current
 * step towards the touch until the next one is no nearer. SelectNum counts from 1 and moves
 * together with CurPos.
 */
#include "view/common/slider.h"

namespace view {

Slider::Slider(SliderSource source, Node& knob, const SliderPos& track)
    : m_source(std::move(source)),
      m_knob(knob),
      m_track(track),
      CurPos(std::max(track.MinPos, std::min(track.InitPos, track.MaxPos))) {
    // The spacing below divides by BlockNum - 1, which a single step would make zero.
    if (track.BlockNum < 2) base::Raise("a slider needs at least two steps");
    const Size size = knob.ContentSize();
    // A knob of 40 x 20 gets an area of 80 x 40 at (-20, -10), centred on it.
    SetContentSize({2 * size.width, 2 * size.height});
    SetPosition(-std::floor(size.width / 2), -std::floor(size.height / 2));
    PlaceKnob();

    for (int step = 0; step < track.BlockNum; ++step) {
        // Places are rounded down: three steps from 0 to 101 stand at 0, 50 and 101.
        PosTable.push_back(track.MinPos + std::floor((track.MaxPos - track.MinPos) / (track.BlockNum - 1) * step));
    }
    PosTable.push_back(track.MaxPos);

    HandleTouches({
        .priority = track.Priority,
        .covers = [this](Point point) { return Contains(point); },
        .began =
            [this](const Touch&) {
                m_source.MoveBegin(CurPos, SelectNum);
                return true;
            },
        .moved = [this](const Touch& touch) { DragTo(touch.position); },
        .ended = [this](const Touch&) { m_source.MoveEnd(CurPos, SelectNum); },
    });
}

void Slider::DragTo(Point touch) {
    double wanted = (m_track.Direction == SliderPos::DIRECTION::HORIZONTAL ? touch.x : touch.y) - m_track.PosRevise;
    if (wanted > m_track.MaxPos) {
        // Reported on each move beyond the end, before the MoveStep that follows.
        m_source.MoreThanMax();
        wanted = m_track.MaxPos;
    } else if (wanted < m_track.MinPos) {
        m_source.LessThanMin();
        wanted = m_track.MinPos;
    }

    const int way = (wanted > CurPos) - (wanted < CurPos);
    while (const double* next = base::At(PosTable, SelectNum + way)) {
        // A tie keeps the current step: with steps at 0 and 50, a touch at 25 stays on 0. When
        // `way` is 0 the step is compared with itself and the loop ends at once.
        if (std::abs(*next - wanted) >= std::abs(PosTable[SelectNum - 1] - wanted)) break;
        SelectNum += way;
        CurPos = *next;
    }
    PlaceKnob();
    m_source.MoveStep(CurPos, SelectNum);
}

// Ignores a block without a place. Otherwise it calls MoveStep and MoveEnd, but not MoveBegin.
void Slider::SelectBlock(int block) {
    const double* place = base::At(PosTable, block);
    if (!place) return;
    SelectNum = block;
    CurPos = *place;
    PlaceKnob();
    m_source.MoveStep(CurPos, SelectNum);
    m_source.MoveEnd(CurPos, SelectNum);
}

void Slider::PlaceKnob() {
    const bool horizontal = m_track.Direction == SliderPos::DIRECTION::HORIZONTAL;
    m_knob.SetPosition(horizontal ? Point{CurPos, m_track.EternalPos} : Point{m_track.EternalPos, CurPos});
}

}  // namespace view
