/*
 * Holds a percentage within its limits and turns it into the part of the unit square that
 * Sprite::DrawPart draws.
 */
#include "platform/scene/progress_bar.h"

#include <algorithm>

namespace platform {

void ProgressBar::SetPercent(double percent) {
    // NaN fails the comparison and so becomes 0.
    m_percent = percent > 0 ? std::min(percent, 100.0) : 0;
}

void ProgressBar::Draw(Canvas& canvas) const {
    const double share = m_percent / 100;
    switch (m_from) {
        case From::Left: return DrawPart(canvas, {0, 0, share, 1});
        // At 25 percent this covers x from 0.75 to 1.
        case From::Right: return DrawPart(canvas, {1 - share, 0, share, 1});
        case From::Bottom: return DrawPart(canvas, {0, 0, 1, share});
        case From::Top: return DrawPart(canvas, {0, 1 - share, 1, share});
    }
}

}  // namespace platform
