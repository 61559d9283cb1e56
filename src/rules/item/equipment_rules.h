// What "config/equipment.xml" says beside the templates: base attributes, tier recipes and prices.
#pragma once

#include <filesystem>

#include "common/formula.h"
#include "rules/item/item.h"
#include "rules/ranger/ranger_enum.h"

namespace rules {

struct EquipmentConfig {
    common::Formula m_sRefienCostFunc{"$quality + $star + $level"};
    common::Formula m_nRebuildCost{"$step"};
    common::Formula m_sSellFunc;
};

// What can be done to a piece next.
enum class GROW_STEP : int32_t { REFINE = 1, REBUILD = 2, TOP = 3 };

struct EquipmentRules : BaseAttrGroups {
    std::map<int32_t, std::map<int32_t, int32_t>> m_tRebuildTmpl;  // Recipe, ingredient template: count.
    EquipmentConfig m_tConfig;

    // Nothing, and no change to the piece, when the template's group is missing or empty.
    std::optional<BaseAttrTmpl> CalcBaseAttrFromStar(const Equipment& piece, int32_t star) const;
    void CalcBaseAttr(Equipment& piece) const;
    static void CalcAttrColor(Equipment& piece);

    static GROW_STEP GetEquipGrowStep(const Equipment& piece);
    static bool CanBeEquipByPro(const Equipment& piece, PROFESSION profession);

    // In silver. Each is 0 for no piece, for a placeholder and for an empty formula.
    double GetPrice(const Equipment* piece) const;
    double GetRefineCost(const Equipment* piece) const;
    double GetRebuildCost(const Equipment* piece) const;
};

EquipmentRules LoadEquipmentRules(const std::filesystem::path& contentDir);

}  // namespace rules
