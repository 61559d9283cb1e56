/*
 * Works out a treasure's base attribute, prices and level gains from the tables and formulas that
 * LoadTreasureRules reads. The four prices share Evaluate and both experience questions share
 * FindLevelExp, so placeholders and missing entries are dealt with there. CalcBaseAttr writes its
 * result into the treasure, so it needs the level and template set first and must run again when
 * either changes.
 */
#include "rules/item/treasure_rules.h"

#include <cmath>

#include "base/lookup.h"
#include "rules/placeholder.h"

namespace rules {
namespace {

using base::XmlNode;
using common::Formula;

// The placeholder test comes first because Tmpl() raises an error for a record without a template.
// The variables arrive by value, so adding quality and level leaves the caller's own set alone.
double Evaluate(const Formula& formula, const Treasure* treasure, common::FuncParam variables = {}) {
    if (IsPlaceholder(treasure)) return 0;
    variables.Set("qua", treasure->Tmpl().m_nQuality);
    variables.Set("level", treasure->m_nLevel);
    return common::RunMathFunc(formula, variables).value_or(0);
}

// The experience to reach the level that lies `ahead` levels above the treasure's, or null.
const int32_t* FindLevelExp(const TreasureRules& rules, const Treasure* treasure, int32_t ahead) {
    // Comparing with INT32_MAX - ahead keeps the sum below from overflowing; it relies on `ahead`
    // not being negative.
    if (IsPlaceholder(treasure) || treasure->m_nLevel > INT32_MAX - ahead) return nullptr;
    const auto* table = base::Find(rules.m_tLevelupMap, treasure->Tmpl().m_nQuality);
    return table ? base::Find(*table, treasure->m_nLevel + ahead) : nullptr;
}

void ReadConst(TreasureRules& rules, const XmlNode& row) {
    rules.m_TreasureConst = {.m_nMaxLevel = row.Int("maxlevel"),
                             .m_nFreetime = row.Int("freetime"),
                             .m_sRefineCostFunc = Formula(row.Text("refinecost")),
                             .m_sRefineExpFunc = Formula(row.Text("refineexp")),
                             .m_sRebuildCostFunc = Formula(row.Text("rebuildcost")),
                             .m_sSellFunc = Formula(row.Text("sellprice"))};
    for (const XmlNode& open : row.Children("open")) rules.m_tSlotOpenMap[open.RequireInt("slot")] = open.Int("level");
}

}  // namespace

// Without the base attribute nothing is written; without level gains the type is set and the value
// stays as it was.
void TreasureRules::CalcBaseAttr(Treasure& treasure) const {
    const auto attr = GetBaseAttr(treasure.Tmpl().m_nBaseAttrID);
    if (!attr) return;
    treasure.m_nBaseAttrType = attr->m_nType;

    const auto& gains = treasure.Tmpl().m_tLevelattr;
    if (gains.empty()) return;
    // The entry before the first one above the level is the nearest at or below it. With gains of
    // 5 at level 1 and 12.5 at level 5, level 7 on a base of 100.4 gives 112.9, floored to 112.
    const auto above = gains.upper_bound(treasure.m_nLevel);
    treasure.m_nBaseAttrValue = std::floor(attr->m_nValue + (above == gains.begin() ? 0 : std::prev(above)->second));
}

double TreasureRules::GetRebuildCost(const Treasure* treasure) const {
    return Evaluate(m_TreasureConst.m_sRebuildCostFunc, treasure);
}

double TreasureRules::GetRefineCost(const Treasure* target, int32_t fedCount) const {
    return Evaluate(m_TreasureConst.m_sRefineCostFunc, target, {{"num", fedCount}});
}

double TreasureRules::GetRefineExpCost(const Treasure* fed) const {
    return Evaluate(m_TreasureConst.m_sRefineExpFunc, fed);
}

double TreasureRules::GetSell(const Treasure* treasure) const {
    return Evaluate(m_TreasureConst.m_sSellFunc, treasure);
}

int32_t TreasureRules::GetLevelupExp(const Treasure* treasure) const {
    const int32_t* needed = FindLevelExp(*this, treasure, 1);
    return needed ? *needed : 0;
}

int32_t TreasureRules::GetLeve(const Treasure* treasure, double addedExp) const {
    if (IsPlaceholder(treasure)) return 0;
    double exp = treasure->m_nExp + addedExp;
    // Each entry is the cost of one level, not a running total. At level 3 with 20 experience,
    // adding 100 against costs of 50, 60 and 80 leaves 120, 70, then 10: 2 levels gained. Exactly
    // enough counts, and a gap in the table ends the climb.
    for (int32_t gained = 0;; ++gained) {
        const int32_t* needed = FindLevelExp(*this, treasure, gained + 1);
        if (!needed || exp < *needed) return gained;
        exp -= *needed;
    }
}

TreasureRules LoadTreasureRules(const std::filesystem::path& contentDir) {
    const XmlNode root = base::LoadXml(contentDir / "config/treasure.xml");
    TreasureRules rules;
    rules.ReadBaseAttrs(root);
    for (const XmlNode& row : root.Children("const")) ReadConst(rules, row);
    for (const XmlNode& group : root.Children("buffgroup")) {
        for (const XmlNode& row : group.m_children) {
            const int32_t id = row.RequireInt("id");
            rules.m_tBuffTmplMap[id] = {id, row.Int("qua"), row.Text("name"), row.Text("desc")};
        }
    }
    for (const XmlNode& table : root.Children("levelup")) {
        // A second table for the same quality replaces the first instead of merging with it.
        auto& levels = rules.m_tLevelupMap[table.RequireInt("qua")] = {};
        for (const XmlNode& row : table.Children("treasureexp")) levels[row.RequireInt("level")] = row.Int("exp");
    }
    return rules;
}

}  // namespace rules
