/*
 * Answers questions about talents, experience and power from the loaded tables. The methods are
 * const and change neither the tables nor the ranger passed in. Look-ups that find nothing give a
 * null pointer, an empty result or a fallback instead of an error. The power methods share one
 * formula and differ in where its attributes come from.
 */
#include "rules/ranger/ranger_templates.h"

#include <cmath>

#include "base/lookup.h"
#include "base/number.h"

namespace rules {
namespace {

// Stands in when the star has no table or the table lacks the next level.
constexpr int32_t FALLBACK_MAX_EXP = 50;
constexpr int32_t TALENT_SLOTS = 4;
constexpr int32_t HIGHEST_TALENT_AWAKE = 25;

std::optional<TalentSlot> FindTalent(const RangerTemplates::TalentsByAwake& rows, int32_t awake) {
    // The first row beyond awake; the one before it is the highest reached. With rows at 5 and 10,
    // awake 7 opens the talent of 5, and awake 3 shows it closed until 5.
    const auto later = rows.upper_bound(awake);
    // A row below 1 never opens a slot: with rows at 0 and 10, awake 3 falls through to the closed
    // talent of 10.
    if (later != rows.begin() && std::prev(later)->first >= 1)
        return TalentSlot{awake, true, std::prev(later)->second.m_nKungfuid};
    if (later != rows.end() && later->first <= HIGHEST_TALENT_AWAKE)
        return TalentSlot{later->first, false, later->second.m_nKungfuid};
    return std::nullopt;
}

// These names are the ones the formula text can use; the numbers match the ids in FightAttr.
common::FuncParam PowerVariables(double maxHP, double physicAtk, double intelligence, int32_t level) {
    return {{"attrid1", maxHP}, {"attrid2", physicAtk}, {"attrid3", intelligence}, {"level", level}};
}

}  // namespace

const RangerTmpl* RangerTemplates::GetRangerTmpl(int32_t tmplId) const {
    return base::Find(m_tRangerTmplMap, tmplId);
}

const std::vector<Relation>& RangerTemplates::GetRelations(int32_t sortId) const {
    // Static, so that the returned reference outlives the call.
    static const std::vector<Relation> none;
    const auto* relations = base::Find(m_tRelMap, sortId);
    return relations ? *relations : none;
}

std::map<int32_t, TalentSlot> RangerTemplates::GetTalentSlots(const RangerTmpl& tmpl) const {
    std::map<int32_t, TalentSlot> slots;
    const auto* rowsBySlot = base::Find(m_tTalentTmplMap, tmpl.m_nSortID);
    // An unknown sort id skips the loop, and a slot without a talent is left out of the result.
    for (int32_t slot = 1; rowsBySlot && slot <= TALENT_SLOTS; ++slot)
        if (const auto* rows = base::Find(*rowsBySlot, slot))
            if (const auto talent = FindTalent(*rows, tmpl.m_nAwakenum.value_or(0))) slots[slot] = *talent;
    return slots;
}

int32_t RangerTemplates::GetMaxExp(int32_t star, int32_t curlevel) const {
    const auto* table = base::Find(m_tExpMap, star);
    // The table is keyed by the level reached, hence the + 1; as a double the sum cannot overflow.
    return table ? base::ValueOr(*table, base::ToInt(curlevel + 1.0), FALLBACK_MAX_EXP) : FALLBACK_MAX_EXP;
}

int64_t RangerTemplates::GetFulLevel(int32_t star, int32_t curlevel, int32_t maxLevel) const {
    // From level 3 to 5 this adds entries 4 and 5. Experience already gained within level 3 is not
    // deducted.
    int64_t sum = 0;
    if (const auto* table = base::Find(m_tExpMap, star))
        for (const auto& [level, exp] : *table)
            if (level > curlevel && level <= maxLevel) sum += exp;
    return sum;
}

int32_t RangerTemplates::GetPredictLevel(const Ranger& ranger, int64_t addexp, int32_t maxLevel) const {
    int32_t level = ranger.m_nLevel;
    // A placeholder has no template and keeps its level.
    const auto* table = ranger.m_tTmpl ? base::Find(m_tExpMap, ranger.m_tTmpl->m_nStar) : nullptr;
    if (!table) return level;

    int64_t exp = addexp + ranger.m_nExp;
    // Stops at a gap in the table. From level 3 with 250 in all and entries of 100 and 200, level
    // 4 is reached and the 150 left do not suffice for 5.
    for (auto next = table->upper_bound(level); next != table->end() && next->first == level + 1; ++next) {
        // Experience that only equals the entry does not count as the next level.
        if (exp <= next->second || level == maxLevel) break;
        exp -= next->second;
        ++level;
    }
    return level;
}

double RangerTemplates::GetPowerfunc(const Ranger& ranger, const RangerTmpl& tmpl) const {
    // Attributes are predicted from the template and level, not taken from m_finalAttr, so a
    // template other than the ranger's own can be tried.
    const auto predict = [&](FightAttr attr) { return CalcPredictAttr(tmpl, ranger.m_nLevel, attr); };
    auto variables = PowerVariables(predict(FightAttr::MaxHP), predict(FightAttr::PhysicAtk),
                                    predict(FightAttr::Intelligence), ranger.m_nLevel);
    return common::RunMathFunc(m_sPowerfunc, variables).value_or(0);
}

double RangerTemplates::CalcPower(const FightAttrs& attrs, int32_t level) const {
    const auto variables =
        PowerVariables(attrs[FightAttr::MaxHP], attrs[FightAttr::PhysicAtk], attrs[FightAttr::Intelligence], level);
    return m_sPowerfunc.Evaluate(variables).value_or(0);
}

std::optional<double> RangerTemplates::GetTerrainFactor(TERRAIN_TYPE terrain, int32_t adaptability) const {
    // For MOUNTAIN, 0x53 holds level 5 in its second nibble, so row 5 is read. Level 0 needs a row
    // too.
    const double* factor = base::Find(m_tAdapt, GetAdapt(terrain, adaptability));
    return factor ? std::optional(*factor) : std::nullopt;
}

int64_t RangerTemplates::GetTerrainPower(const Ranger& ranger, TERRAIN_TYPE terrain) const {
    const auto factor = GetTerrainFactor(terrain, ranger.m_nAdaptability);
    // Rounded down: 1001 with a factor of 0.2 gives 1201.
    return factor ? base::ToInt64(std::floor(ranger.m_nPower * (1 + *factor))) : 0;
}

}  // namespace rules
