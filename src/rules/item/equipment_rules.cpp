/*
 * Works out a piece's base attribute, colours, next growth step and prices from its template and
 * the loaded configuration. CalcBaseAttr stores on the piece what CalcBaseAttrFromStar computes
 * for its present star. The prices are formulas fed with named variables.
 */
#include "rules/item/equipment_rules.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "rules/placeholder.h"
#include "rules/ranger/quality_color.h"

namespace rules {

using common::RunMathFunc;

// Taking the star as a parameter lets a caller ask about a star that the piece does not have. A
// base of 100 with 2.5 a star gives floor(107.5) = 107 at star 3.
std::optional<BaseAttrTmpl> EquipmentRules::CalcBaseAttrFromStar(const Equipment& piece, int32_t star) const {
    auto attr = GetBaseAttr(piece.Tmpl().m_nBaseAttrID);
    if (attr) attr->m_nValue = std::floor(attr->m_nValue + piece.Tmpl().m_nStarAttr * star);
    return attr;
}

// Starts from the group's value, not from the stored one, so repeated calls do not add up.
void EquipmentRules::CalcBaseAttr(Equipment& piece) const {
    const auto attr = CalcBaseAttrFromStar(piece, piece.m_nStar);
    if (!attr) return;
    piece.m_nBaseAttrType = attr->m_nType;
    piece.m_nBaseAttrValue = attr->m_nValue;
}

void EquipmentRules::CalcAttrColor(Equipment& piece) {
    for (auto& [key, attr] : piece.m_tAppendAttr) {
        const double share = base::Ratio(attr.m_nValue - attr.m_nMinValue, attr.m_nMaxValue - attr.m_nMinValue);
        // The clamp keeps a value at its maximum, where share * 4 is 4, in the top quarter. With a
        // range of 10 to 50, a value of 30 has share 0.5 and lands in quarter 2, which takes
        // quality colour 3.
        const int quarter = std::clamp(base::ToInt(share * 4), 0, 3);
        attr.m_color = quarter == 0 ? base::Color{0, 0, 0} : GetQualityColor(quarter + 1).color;
    }
}

// Refining comes first: a piece below its highest star is not offered a rebuild, even if its
// template has one.
GROW_STEP EquipmentRules::GetEquipGrowStep(const Equipment& piece) {
    if (piece.m_nStar < piece.Tmpl().m_nStarMax) return GROW_STEP::REFINE;
    return piece.Tmpl().m_nRebuildEquipID != 0 ? GROW_STEP::REBUILD : GROW_STEP::TOP;
}

bool EquipmentRules::CanBeEquipByPro(const Equipment& piece, PROFESSION profession) {
    // Profession 1 is bit 0, so a mask of 5 admits professions 1 and 3. Profession 0 wraps to a
    // huge number, which the test below rejects before the shift, as shifting by 32 or more is
    // undefined.
    const uint32_t bit = static_cast<uint32_t>(profession) - 1;
    return !IsPlaceholder(&piece) && bit < 32 && (piece.Tmpl().m_nProfMaskReq >> bit & 1);
}

double EquipmentRules::GetPrice(const Equipment* piece) const {
    if (IsPlaceholder(piece)) return 0;
    const EquipmentTmpl& tmpl = piece->Tmpl();
    return RunMathFunc(m_tConfig.m_sSellFunc,
                       {{"star", piece->m_nStar}, {"level", tmpl.m_nStep}, {"quality", tmpl.m_nQuality}})
        .value_or(0);
}

double EquipmentRules::GetRefineCost(const Equipment* piece) const {
    if (IsPlaceholder(piece)) return 0;
    const EquipmentTmpl& tmpl = piece->Tmpl();
    common::FuncParam variables{
        {"star", piece->m_nStar}, {"level", tmpl.m_nLevelReq}, {"quality", tmpl.m_nQuality}, {"step", tmpl.m_nStep}};
    return RunMathFunc(m_tConfig.m_sRefienCostFunc, variables).value_or(0);
}

double EquipmentRules::GetRebuildCost(const Equipment* piece) const {
    if (IsPlaceholder(piece)) return 0;
    return RunMathFunc(m_tConfig.m_nRebuildCost, {{"step", piece->Tmpl().m_nStep}}).value_or(0);
}

EquipmentRules LoadEquipmentRules(const std::filesystem::path& contentDir) {
    const base::XmlNode root = base::LoadXml(contentDir / "config/equipment.xml");
    EquipmentRules rules;
    rules.ReadBaseAttrs(root);
    for (const base::XmlNode& recipe : root.Children("rebuild")) {
        auto& ingredients = rules.m_tRebuildTmpl[recipe.RequireInt("group")] = {};
        // Takes the children whatever their element name, and each must have an id.
        for (const base::XmlNode& row : recipe.m_children) ingredients[row.RequireInt("id")] = row.Int("num");
    }
    // A row replaces all three formulas at once, the built-in defaults included; without any row
    // the defaults stay.
    for (const base::XmlNode& row : root.Children("const"))
        rules.m_tConfig = {common::Formula(row.Text("refinecostfunc")), common::Formula(row.Text("rebuildcost")),
                           common::Formula(row.Text("sellfunc"))};
    return rules;
}

}  // namespace rules
