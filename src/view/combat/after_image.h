// The shining double that trails the caster of a super, in the colour of its quality.
#pragma once

#include "rules/ranger/quality_color.h"
#include "view/combat/unit_sprite.h"

namespace view::combat {

// It takes the caster's walk, plays its swing a little late, and goes when the caster's swing ends.
inline void AddAfterImage(Node& field, const VCombatUnit& caster, const Action& walk, const Action& swing) {
    const Sprite& model = *caster.m_sprUnit;
    const rules::RangerTmpl* tmpl = caster.m_tInfo.m_unitTmpl;
    // Added last at the ground's z-order, it lies above the background and the dark, and beneath every unit.
    const NodePtr image = field.Add();
    image->SetPosition(caster.Position());
    for (const Blend blend : {Blend::Normal, Blend::Additive}) {
        const auto copy = image->Add<Sprite>(model.GetPicture());
        copy->SetScale(model.ScaleX());
        copy->SetFlipX(model.IsFlippedX());
        copy->SetTint(rules::GetQualityColor(tmpl ? tmpl->m_nStar : 1).color);
        copy->SetOpacity(200);
        copy->SetBlend(blend);
        copy->Run(Sequence(Delay(6 * TICK), swing));
    }
    image->Run(walk);
    image->Run(Sequence(Delay(swing.Duration()), RemoveSelf()));
}

}  // namespace view::combat
