// What "config/treasure.xml" says beside the templates: base attributes, skills, experience and prices.
#pragma once

#include <filesystem>

#include "common/formula.h"
#include "rules/item/item.h"

namespace rules {

struct TreasureConst {
    int32_t m_nMaxLevel = 0;
    int32_t m_nFreetime = 0;
    common::Formula m_sRefineCostFunc;
    common::Formula m_sRefineExpFunc;
    common::Formula m_sRebuildCostFunc;
    common::Formula m_sSellFunc;
};

struct TreasureBuffTmpl {
    int32_t m_nId = 0;
    int32_t m_nQua = 0;
    std::string m_sName;
    std::string m_sDesc;
};

struct TreasureRules : BaseAttrGroups {
    TreasureConst m_TreasureConst;
    std::map<int32_t, int32_t> m_tSlotOpenMap;  // Slot: the level that opens it.
    std::map<int32_t, TreasureBuffTmpl> m_tBuffTmplMap;
    std::map<int32_t, std::map<int32_t, int32_t>> m_tLevelupMap;  // Quality, level: experience to reach it.

    // A level that the template's table lacks counts as the nearest below it.
    void CalcBaseAttr(Treasure& treasure) const;

    // Each is 0 for no treasure, for a placeholder and for an empty formula.
    double GetRebuildCost(const Treasure* treasure) const;
    double GetRefineCost(const Treasure* target, int32_t fedCount) const;
    double GetRefineExpCost(const Treasure* fed) const;
    double GetSell(const Treasure* treasure) const;

    // The experience for the next level; 0 when there is none.
    int32_t GetLevelupExp(const Treasure* treasure) const;
    // The levels that this much more experience gains. The table bounds it, not m_nMaxLevel.
    int32_t GetLeve(const Treasure* treasure, double addedExp) const;
};

TreasureRules LoadTreasureRules(const std::filesystem::path& contentDir);

}  // namespace rules
