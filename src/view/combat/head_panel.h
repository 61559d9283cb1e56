// One attacker's head on the heads-up layer: it glows when its super can be cast, burns while that is queued, and greys
// when the unit dies.
#pragma once

#include "view/combat/battle_art.h"

namespace view::combat {

class HeadPanel {
public:
    // Dresses the layout's panel, whose parts are found by their tags.
    HeadPanel(const Node& panel, const rules::CombatUnit& unit);

    void Update(bool affordable, bool automatic) const;
    void ShowDead() const;

private:
    enum class Part { Portrait = 1, Glow, Fire, DeadMark, ColdMark, Badge, Stars };

    Node& Get(Part part) const;
    void ShowHead(bool grey) const;
    void PulseGlow() const;
    void LightFire() const;

    const rules::CombatUnit& m_unit;
    MenuItem& m_button;
    Node& m_head;
};

}  // namespace view::combat
