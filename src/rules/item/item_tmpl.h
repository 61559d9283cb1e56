// The templates of plain items, equipment and treasures. A number that the file leaves out is 0.
#pragma once

#include <map>
#include <string>

#include "rules/item/item_enum.h"

namespace rules {

struct ItemTmpl {
    virtual ~ItemTmpl() = default;

    // Null when the template is of another kind.
    template <typename Kind>
    const Kind* As() const {
        return dynamic_cast<const Kind*>(this);
    }

    int32_t m_nID = 0;
    ITEM_TYPE m_nType{};
    int32_t m_nQuality = 0;
    int32_t m_nPagTag = 0;
    std::string m_sName;
    std::string m_sDesc;
    std::string m_sTypeDesc;
    std::string m_sFromDesc;
    int32_t m_nChapterId = 0;  // The key of the city that drops it; 0: none does.
    int32_t m_nIconID = 0;
    std::string m_param;    // Free; of a pill, its experience.
    int32_t m_nCompId = 0;  // The backpack shows the higher first.
    int32_t m_nSellPrice = 0;
    int32_t m_nMaxStack = 1;
    int32_t m_nEffectTime = 0;
};

struct NormalTmpl : ItemTmpl {
    std::string m_sUseType;
    int32_t m_nUseParam = 0;  // The pieces that one use takes; 0: it cannot be used.
};

// What equipment and treasures share.
struct GearTmpl : ItemTmpl {
    int32_t m_nSubType = 0;
    int32_t m_nSortId = 0;
    int32_t m_nBaseAttrID = 0;
    std::string m_sEffectDesc;
};

struct EquipmentTmpl : GearTmpl {
    POS_TYPE m_nEquipType{};
    int32_t m_nProfMaskReq = 0;  // Bit p - 1: profession p may wear it.
    int32_t m_nLevelReq = 0;
    int32_t m_nStep = 0;
    double m_nStarAttr = 0;  // What each star adds to the base attribute.
    int32_t m_nStarInit = 0;
    int32_t m_nStarMax = 0;
    int32_t m_nExtraAttrID = 0;
    int32_t m_nExtraAttrAmount = 0;
    int32_t m_nSuitID = 0;
    int32_t m_nRebuildEquipID = 0;  // The next tier's template; 0 at the top.
    int32_t m_nRebuildTmpl = 0;     // The recipe that leads there.
};

struct TreasureTmpl : GearTmpl {
    int32_t m_nInitLevel = 0;
    std::map<int32_t, double> m_tLevelattr;  // All that a level adds to the base attribute, not its step.
};

}  // namespace rules
