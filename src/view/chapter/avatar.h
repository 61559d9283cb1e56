// The player's figure on a stage map, standing on its position, with the attack button over its head.
#pragma once

#include "view/core/widget.h"

namespace view::chapter {

class Avatar : public Widget {
public:
    enum class Gait { STANDING = 1, RIGHT, LEFT };

    // The figure appears once its animations have loaded in the background.
    Avatar(int32_t headId, std::function<void()> onAttack);

    void SetGait(Gait gait);
    void ShowAttackButton(bool isShown) { m_btnAttack->SetVisible(isShown); }

private:
    AnimationPtr FindMove(std::string_view move) const;
    void PlayGait();

    const int32_t m_headId;
    Gait m_nAnimaType = Gait::STANDING;

    OUTLET(Sprite, m_sprFigure);
    OUTLET(Node, m_btnAttack);
};

}  // namespace view::chapter
