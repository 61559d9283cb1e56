// The template of a hero at one awakening and star step, or of a monster.
#pragma once

#include "rules/ranger/fight_attr.h"
#include "rules/ranger/ranger_enum.h"

#include <map>
#include <optional>
#include <string>

namespace rules {

struct Growth {
    double m_nMinValue = 0;
    double m_nMaxValue = 0;
    std::string m_sMaxValue;  // As the file writes it, for display.
};

struct RangerTmpl {
    int32_t m_nID = 0;
    std::string m_sName;
    int32_t m_nSex = 0;
    int32_t m_nLevel = 0;
    int32_t m_nMaxLevel = 0;
    int32_t m_nStar = 0;  // The quality, 1 to 5; the stars that a head shows are m_nRangerStar.
    PROFESSION m_nProfession{};
    int32_t m_nSortID = 0;  // Shared by all templates of one hero; 0 for monsters.
    int32_t m_nCountry = 0;
    int32_t m_nSuperTrickID = 0;
    int32_t m_nGroupID = 0;
    int32_t m_nHeadID = 0;
    int32_t m_nModelID = 0;
    bool m_bMelee = false;
    int32_t m_nMaxPracLevel = 0;
    std::map<FightAttr, double> m_tmplAttr;
    std::map<FightAttr, Growth> m_tmplGrow;
    int32_t m_nAdaptability = 0;
    int32_t m_nTalentBuff = 0;
    int32_t m_nBuffquality = 0;
    std::optional<int32_t> m_nAwakenum;  // Monsters have none until a scripted battle gives them one.
    int32_t m_nAwakenext = 0;
    std::string m_sIntroduce;
    int32_t m_nAwakeitem = 0;
    std::string m_sAwakenumdesc;
    int32_t m_nRangerStar = 0;
    int32_t m_nStarnext = 0;
    int32_t m_nSoulid = 0;
    int32_t m_nSoulnum = 0;
    int32_t m_nMonsterAttrID = 0;
};

// Base value plus growth, unrounded; what the template lacks counts as 0.
double CalcPredictAttr(const RangerTmpl& tmpl, int32_t level, FightAttr attr);

}  // namespace rules
