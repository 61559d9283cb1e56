// The base of popups drawn as a paper scroll that unrolls from its middle. Their layouts include the `hand-scroll`.
#pragma once

#include "view/core/widget.h"

namespace view {

class VScrollView : public WidgetOf<ColorLayer> {
public:
    VScrollView();

    // Dims the screen and keeps every touch from it.
    void EnableTouchSwallow();
    void ScrollExten(std::function<void()> onUnrolled);

private:
    // How far each roller moves in a frame.
    static constexpr double m_AnimaSpeed = 100;

    struct Pose {
        Rect m_paperRect;
        double m_paperX;
        double m_leftX;
        double m_rightX;
    };

    void Take(const Pose& pose);

    OUTLET(Sprite, m_ScrollBarBG);
    OUTLET(Node, m_ScrollBarLeft);
    OUTLET(Node, m_ScrollBarRight);
};

}  // namespace view
