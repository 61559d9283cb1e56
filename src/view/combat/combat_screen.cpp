/*
 * Builds the battle from the model's current field and gives the playback access to its parts.
 * Background, units and skill effects hang on the field node, while the heads-up layer hangs on
 * the base node beside it, so shaking the field leaves the gauges still. Sprites are kept by unit
 * id, whereas places and drawing order come from the slot.
 */
#include "view/combat/combat_screen.h"

#include <algorithm>

#include "model/combat/combat_manager.h"

namespace view::combat {
namespace {

constexpr int SHAKE_TAG = 12;
constexpr double SHAKE_TIME = 0.7;

}  // namespace

bool VCombat::MayOpen() {
    // The fields are compared by pointer, so a new battle may open while the screen of an earlier
    // one is still shown.
    const auto& field = FindModel<CombatManager>().m_curField;
    const VCombat* shown = CurScreen<VCombat>();
    return field && !field->Abandoned() && !(shown && shown->m_field == field);
}

NodePtr VCombat::create() {
    m_field = FindModel<CombatManager>().m_curField;
    LoadCombatSheets();
    m_nodeField->AddChild(MakeBattlefield(*m_field));
    for (const rules::CombatTeam* team : m_field->Teams()) {
        for (const auto& [slot, unit] : team->m_tUnitMap) AddUnit(unit);
    }
    m_UILayer = std::make_shared<VCombatUI>(m_field);
    m_nodeBase->AddChild(m_UILayer, rules::COMBAT_ZORDER::LAYER_UI, rules::COMBAT_TAG::UI);
    return m_nodeBase;
}

void VCombat::AddUnit(const rules::CombatUnit& unit) {
    const auto sprite = std::make_shared<VCombatUnit>(unit, m_field->m_context.m_config);
    sprite->SetPosition(UnitPos(*m_field, unit.GetPosWithTeam()));
    m_nodeField->AddChild(sprite, VCombatUnit::ZOfSlot(unit.m_nPos), rules::COMBAT_TAG::UNIT);
    // The teams' maps go by slot, which both sides use; the id tells an attacker from a defender
    // in the same slot.
    m_tUnitMap[unit.m_nID] = sprite;
}

bool VCombat::UnitsLoaded() const {
    // A battle without units counts as loaded, so the opening does not wait for ever.
    return std::ranges::all_of(m_tUnitMap, [](const auto& entry) { return entry.second->m_bLoadComp; });
}

int32_t VCombat::GetEffectPos(rules::APPLY_RANGE range, int32_t targetSlot) {
    constexpr int32_t MIDDLE = 1;
    switch (range) {
        // A whole side is hit at the middle of its back row, whatever the target. A column keeps
        // the target's x but moves to the front row, and a row keeps the target's y but moves to
        // the middle.
        case rules::APPLY_RANGE::ALL: return rules::GetPosFromCoord(MIDDLE, rules::BACK_ROW);
        case rules::APPLY_RANGE::COLUMN:
            return rules::GetPosFromCoord(rules::GetXFromPos(targetSlot), rules::FRONT_ROW);
        case rules::APPLY_RANGE::ROW: return rules::GetPosFromCoord(MIDDLE, rules::GetYFromPos(targetSlot));
        default: return 0;
    }
}

// `team` is the side that is hit: it picks the half of the field and the way the picture faces.
// The sprite removes itself when the effect ends, and is returned so that the caller can watch its
// frames.
SpritePtr VCombat::PlaySkillEffect(const Action& effect, int32_t position, rules::TEAM_TYPE team) {
    auto sprite = std::make_shared<Sprite>();
    sprite->SetFlipX(team == rules::TEAM_TYPE::ATTACK);
    sprite->SetPosition(UnitPos(*m_field, rules::BattleKey(position, team)));
    sprite->Run(Sequence(effect, RemoveSelf()));
    m_nodeField->AddChild(sprite, rules::COMBAT_ZORDER::LAYER_SFX, rules::COMBAT_TAG::FULL_SFX);
    return sprite;
}

void VCombat::Shake() {
    // A second shake within 0.7 seconds replaces the first instead of adding to it.
    m_nodeField->StopAction(SHAKE_TAG);
    m_nodeField->Run(platform::Shake(SHAKE_TIME, 20), SHAKE_TAG);

    // A still copy fills the edges that the shaking field lays bare.
    const SpritePtr still = MakeBattlefield(*m_field);
    still->SetTint({190, 190, 190});
    still->Run(Sequence(Delay(SHAKE_TIME), RemoveSelf()));
    // The copy from an earlier shake goes first, so at most one lies behind the field. Its z-order
    // of -1 keeps it there.
    m_nodeBase->RemoveChildByTag(SHAKE_TAG);
    m_nodeBase->AddChild(still, -1, SHAKE_TAG);
}

}  // namespace view::combat
