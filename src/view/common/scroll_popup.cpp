/*
 * Animates a paper scroll from a closed strip to its full width. ScrollExten remembers the
 * layout's open pose, puts the parts in a closed one and moves them a step in each update. When
 * the next step would reach the full width, it restores the open pose, stops updating and calls
 * back.
 */
#include "view/common/scroll_popup.h"

namespace view {
namespace {

constexpr double kPaperWidth = 763;
constexpr double kPaperY = 85;
constexpr double kRollerY = 69;

}  // namespace

VScrollView::VScrollView() {
    On("OnClose", [this] { RemoveFromParent(); });
}

void VScrollView::EnableTouchSwallow() {
    SetTint(kBlack);
    SetOpacity(100);
    SwallowTouches(0);
}

void VScrollView::ScrollExten(std::function<void()> onUnrolled) {
    // Without a callback the scroll isn't animated at all and the layout stays as it is.
    if (!onUnrolled) return base::Log("OnCallBack Not a Function");

    const Rect paper = m_ScrollBarBG->TextureRect();
    // Has to be read before the first Take, which overwrites these positions.
    const Pose unrolled{{paper.x, paper.y, kPaperWidth, paper.height},
                        m_ScrollBarBG->Position().x,
                        m_ScrollBarLeft->Position().x,
                        m_ScrollBarRight->Position().x};
    Pose pose{{paper.x + paper.width / 2, paper.y, 0, paper.height}, 480, 410, 474};
    Take(pose);
    SetUpdate([this, pose, unrolled, onUnrolled = std::move(onUnrolled)](double) mutable {
        // Tested before the step, so the paper doesn't overshoot: the width goes 0, 200, 400, 600,
        // and the fourth update sets 763.
        if (pose.m_paperRect.width + 2 * m_AnimaSpeed >= kPaperWidth) {
            Take(unrolled);
            ClearUpdate();
            return onUnrolled();
        }
        // Widening by two steps while moving left by one keeps the middle of the picture in place.
        pose.m_paperRect.width += 2 * m_AnimaSpeed;
        pose.m_paperRect.x -= m_AnimaSpeed;
        pose.m_paperX -= m_AnimaSpeed;
        pose.m_leftX -= m_AnimaSpeed;
        pose.m_rightX += m_AnimaSpeed;
        Take(pose);
    });
}

void VScrollView::Take(const Pose& pose) {
    m_ScrollBarBG->SetTextureRect(pose.m_paperRect);
    m_ScrollBarBG->SetPosition(pose.m_paperX, kPaperY);
    m_ScrollBarLeft->SetPosition(pose.m_leftX, kRollerY);
    m_ScrollBarRight->SetPosition(pose.m_rightX, kRollerY);
}

}  // namespace view
