// The word that rises from a unit when it dodges or a buff takes hold, with an arrow for a gain or a loss.
#pragma once

#include "view/combat/battle_art.h"

namespace view::combat {

class EffectText : public Node {
public:
    enum class EFFECT_TYPE : int32_t { UP = 1, DOWN, NONE };

    EffectText() {
        SetCascadeOpacity(true);
        SetOpacity(0);
        m_background->SetPosition(10, 0);
        m_arrow->SetPosition(-78, -19);
        m_label->SetAnchor({0, 0});
        m_label->SetPosition(-30, -9);
        // It fades in as it rises, so its word may appear a frame late rather than hold up the frame that shows it.
        m_label->SetShownLate(true);
    }

    void SetText(EFFECT_TYPE style, std::string_view text) {
        const bool up = style == EFFECT_TYPE::UP;
        m_arrow->SetVisible(up || style == EFFECT_TYPE::DOWN);
        m_arrow->SetPicture(up ? "view/combat/icon_up.png" : "view/combat/icon_down.png");
        m_label->SetStyle(BattleFont(up ? "font/buff_up.fnt" : "font/buff_down.fnt"));
        m_label->SetText(text);
    }

private:
    const SpritePtr m_background = Add<Sprite>("view/combat/bg.png");
    const SpritePtr m_arrow = Add<Sprite>();
    const LabelPtr m_label = Add<Label>();
};

}  // namespace view::combat
