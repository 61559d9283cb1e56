// A city's star chest, above the stars earned there. It stands on its position.
#pragma once

#include "view/core/widget.h"

namespace view::chapter {

class VBox : public Widget {
public:
    // `onBounced` is called at the end of each bounce, when given.
    VBox(std::function<void()> onOpened, std::function<void()> onBounced, int stars) {
        On("OnOpenEnd", std::move(onOpened));
        On("OnInitClickEnd", [onBounced = std::move(onBounced)] {
            if (onBounced) onBounced();
        });
        AddLayout("ccb/chapter/baoxiang.ccbi");
        for (int star = 1; star <= 3; ++star) {
            Add<Sprite>(star <= stars ? "view/chapter/xingxing_x1.png" : "view/chapter/xingxing_x2.png")
                ->SetPosition((star - 2) * STAR_SPACING, STAR_Y);
        }
    }

    // Bounces, to say that there is something to claim.
    void playInitAnima() {
        m_boxSpr->SetVisible(true);
        Play("initclick");
    }

    void playOpenAnima() {
        m_boxSpr->SetVisible(false);
        Play("doclick");
    }

private:
    static constexpr double STAR_SPACING = 40;
    static constexpr double STAR_Y = -22;

    OUTLET(Node, m_boxSpr);
};

}  // namespace view::chapter
