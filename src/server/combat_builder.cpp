#include "server/combat_builder.h"

#include "base/number.h"
#include "base/script_error.h"
#include "rules/combat/grid.h"

namespace server {
namespace {

using namespace rules;

// Monsters have no growth of their own; this keeps them abreast of heroes.
constexpr double MONSTER_GROWTH = 0.13;

FightAttrs AttrsAtLevel(const RangerTmpl& tmpl, int32_t level, double might) {
    if (tmpl.m_tmplGrow.empty()) might *= 1 + MONSTER_GROWTH * (level - 1);
    FightAttrs attrs;
    for (const auto attr : FIGHT_ATTRS)
        attrs[attr] = base::ToInt(CalcPredictAttr(tmpl, level, attr) * (attr <= FightAttr::Intelligence ? might : 1));
    return attrs;
}

}  // namespace

CombatBuilder::CombatBuilder(const RangerTemplates& rangers, const KungfuTemplates& kungfus, COMBAT_SOURCE source,
                             TERRAIN_TYPE terrain, int32_t seed)
    : m_rangers(rangers), m_kungfus(kungfus) {
    m_start.m_fieldPolicy = {
        .m_nSource = static_cast<uint8_t>(static_cast<int32_t>(source) << 4 | static_cast<int32_t>(terrain)),
        .m_nImageID = static_cast<uint8_t>(terrain),
        .m_nRandSeed = seed,
        .m_nPlayType = PLAY_TYPE::MANUAL_PLAY,
    };
}

void CombatBuilder::AddRanger(TEAM_TYPE team, int32_t pos, const Ranger& ranger) {
    const auto& tmpl = base::Require(m_rangers.GetRangerTmpl(ranger.m_nTmplID), "template of a ranger");
    Add(team, pos, tmpl, ranger.m_nLevel, ranger.m_finalAttr, ranger.m_nAdaptability);
}

void CombatBuilder::AddTemplate(TEAM_TYPE team, int32_t pos, int32_t tmplId, int32_t level, double might,
                                double toughness) {
    const auto* tmpl = m_rangers.GetRangerTmpl(tmplId);
    if (!tmpl) base::Raise("no hero or monster has the template id {}", tmplId);
    FightAttrs attrs = AttrsAtLevel(*tmpl, level, might);
    attrs[FightAttr::MaxHP] = base::ToInt(attrs[FightAttr::MaxHP] * toughness);
    Add(team, pos, *tmpl, level, attrs, tmpl->m_nAdaptability);
}

void CombatBuilder::AddKungfu(int32_t kungfuId, int32_t level) {
    const auto* kungfu = m_kungfus.GetKungfuTmpl(kungfuId);
    if (!kungfu || m_start.m_tUnitRecords.empty()) return;
    auto& unit = m_start.m_tUnitRecords.back();
    const bool passive = kungfu->m_Apply.m_nType == APPLY_TYPE::PASSIVE_INCOMBAT;
    (passive ? unit.m_tBuffs : unit.m_tKungfus).push_back({kungfuId, level});
}

void CombatBuilder::Add(TEAM_TYPE team, int32_t pos, const RangerTmpl& tmpl, int32_t level, const FightAttrs& attrs,
                        int32_t adaptability) {
    auto& unit = m_start.m_tUnitRecords.emplace_back(UnitInfo{.m_nUnitID = BattleKey(pos, team),
                                                              .m_nLevel = level,
                                                              .m_nTemplateID = tmpl.m_nID,
                                                              .m_nPos = BattleKey(pos, team),
                                                              .m_nAdapt = adaptability});
    for (const auto attr : FIGHT_ATTRS) unit.m_finalAttr[attr] = attrs[attr];
    unit.m_nInitHp = attrs[FightAttr::MaxHP];

    AddKungfu(static_cast<int32_t>(tmpl.m_nProfession));
    AddKungfu(tmpl.m_nSuperTrickID);
    for (const auto& [slot, talent] : m_rangers.GetTalentSlots(tmpl))
        if (talent.m_bIsopen) AddKungfu(talent.m_nKungfuid);
}

}  // namespace server
