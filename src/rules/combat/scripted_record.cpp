/*
 * Builds a battle record from the XML element with the wanted id. Its rows become units, with
 * attributes taken from the ranger template and level, slot and skills from the row. Both teams
 * are then created from that one list.
 */
#include "rules/combat/scripted_record.h"

#include "base/log.h"
#include "base/lookup.h"
#include "base/number.h"
#include "base/xml.h"

namespace rules {
namespace {

// The seed is the same for each scripted battle, so its rolls do not vary from one showing to the
// next by their seed.
constexpr int32_t SCRIPTED_SEED = 1000;
constexpr int32_t LEVEL_3_EVERYWHERE = 0x3333;

std::optional<UnitInfo> ReadUnit(RangerTemplates& rangers, const base::XmlNode& row) {
    auto* tmpl = base::Find(rangers.m_tRangerTmplMap, row.Int("templateid"));
    if (!tmpl) {
        base::LogError("a scripted battle names the unknown template {}", row.Int("templateid"));
        return std::nullopt;
    }
    // This writes to the shared template, so the level outlasts this battle. The first row that
    // gives one settles it, and later rows of the same template no longer change it.
    if (!tmpl->m_nAwakenum) tmpl->m_nAwakenum = row.FindInt("awakenum");
    UnitInfo unit{.m_nUnitID = base::ToInt64(row.Number("unitid")),
                  .m_nLevel = row.Int("level"),
                  .m_nTemplateID = tmpl->m_nID,
                  .m_nPos = row.Int("pos"),
                  .m_nInitHp = row.Number("inithp"),
                  .m_nAdapt = LEVEL_3_EVERYWHERE,
                  .m_tKungfus = {{row.Int("normalid"), 1}, {row.Int("superid"), 1}}};
    for (const auto attr : FIGHT_ATTRS) unit.m_finalAttr[attr] = base::ValueOr(tmpl->m_tmplAttr, attr);
    return unit;
}

CombatRecord ReadCombat(const CombatContext& context, RangerTemplates& rangers, const base::XmlNode& combat) {
    std::vector<UnitInfo> records;
    for (const base::XmlNode& units : combat.Children("units"))
        for (const base::XmlNode& row : units.Children("record"))
            if (auto unit = ReadUnit(rangers, row)) records.push_back(std::move(*unit));
    // Both calls get the whole list; the units are not split by side here.
    return {.m_TeamAtk = CreateCombatTeam(context, TEAM_TYPE::ATTACK, combat.Number("atkinitsuper"), records),
            .m_TeamDef = CreateCombatTeam(context, TEAM_TYPE::DEFENCE, combat.Number("definitsuper"), records),
            .m_nRandomSeed = SCRIPTED_SEED,
            .m_nImageID = combat.Int("imageid"),
            .m_nSource = combat.Int("source")};
}

}  // namespace

std::optional<CombatRecord> LoadScriptedRecord(const CombatContext& context, RangerTemplates& rangers,
                                               const std::filesystem::path& contentDir, int32_t combatId) {
    const auto root = base::LoadXml(contentDir / "config/pregencombat.xml");
    std::optional<CombatRecord> record;
    // There is no early exit: of two battles with one id, both are built and the later is
    // returned.
    for (const base::XmlNode& combat : root.Children("combat"))
        if (combat.FindInt("id") == combatId) record = ReadCombat(context, rangers, combat);
    return record;
}

}  // namespace rules
