// What the server says of a battle: its settings, its fighters and its rewards.
#pragma once

#include <vector>

#include "rules/combat/combat_enum.h"
#include "rules/ranger/fight_attr.h"

namespace rules {

struct FieldPolicy {
    uint8_t m_nSource = 0;  // Bits 0-3 the terrain, bits 4-7 the COMBAT_SOURCE.
    uint8_t m_nImageID = 0;
    uint16_t m_nAtkInitSuper = 0;
    uint16_t m_nDefInitSuper = 0;
    int32_t m_nRandSeed = 0;
    PLAY_TYPE m_nPlayType{};
};

// A buff or a skill that a fighter brings.
struct TmplLevel {
    int32_t nTmplId = 0;
    int32_t nLevel = 0;
};

using CombatAttrs = FightAttrArray<double>;

// Wider than the wire, since a scripted battle takes its figures from the configuration.
struct UnitInfo {
    int64_t m_nUnitID = 0;
    int32_t m_nLevel = 0;
    int32_t m_nTemplateID = 0;
    int32_t m_nPos = 0;  // A battle key.
    double m_nInitHp = 0;
    int32_t m_nAdapt = 0;
    CombatAttrs m_finalAttr;
    std::vector<TmplLevel> m_tBuffs;
    std::vector<TmplLevel> m_tKungfus;
};

struct CombatStart {
    FieldPolicy m_fieldPolicy;
    std::vector<UnitInfo> m_tUnitRecords;  // Of both teams.
};

struct RewardInfo {
    uint8_t m_nType = 0;  // A DROP_TYPE.
    int32_t m_nTmplID = 0;
    int64_t m_nParam = 0;
    int32_t m_nAmount = 0;
};

}  // namespace rules
