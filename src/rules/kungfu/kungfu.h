// A skill: its template, and an instance of it at one level.
#pragma once

#include "common/formula.h"
#include "rules/kungfu/kungfu_enum.h"

#include <string>
#include <vector>

namespace rules {

// How a skill is released.
struct KungfuApply {
    APPLY_TYPE m_nType{};
    APPLY_REQUIRE m_nRequire{};
    double m_nReqval = 0;
    APPLY_RANGE m_nRange{};
    double m_nBase = 0;
    double m_nGrowth = 0;
    int32_t m_nHits = 0;
    bool m_bShallow = false;  // A row search that finds nobody gives up instead of trying the next row.
    common::Formula m_sHarmFunc;
};

struct KungfuTrigRequire {
    TRIG_TYPE m_nType{};
    double m_nValue = 0;
    std::string m_sPrioFunc;
};

struct KungfuBuffTmpl {
    int32_t m_nBuffTmplId = 0;
    double m_nBase = 0;
    double m_nGrowth = 0;
    KUNGFU_BUFF_SIDE m_nSide{};
};

struct KungfuTmpl {
    int32_t m_id = 0;
    KUNGFU_TYPE m_type{};
    int32_t m_quality = 0;
    double m_nPrio = 0;
    int32_t m_maxlvl = 0;
    int32_t m_anima_pos = 0;  // Bits 0-3: 1 melee, 2 ranged. Bits 4-7: 1 physical, 2 magic.
    KungfuApply m_Apply;
    std::string m_sName;
    std::string m_sDesc;
    int32_t m_nIconID = 0;
    int32_t m_nEffectID = 0;
    int32_t m_nDisplayType = 1;
    std::vector<KungfuTrigRequire> m_tRequires;
    std::vector<KungfuBuffTmpl> m_tBuffTmpl;
};

struct KungfuBuff {
    double m_nProb = 0;  // Per mille.
    KungfuBuffTmpl m_kfBuffTmpl;
};

struct Kungfu {
    int64_t m_nId = 0;  // Only a learned skill has one.
    int32_t m_nTmplId = 0;
    int32_t m_nLvl = 0;
    const KungfuTmpl* m_tmpl = nullptr;
    KungfuApply m_Apply;
    std::vector<KungfuBuff> m_tBuffs;
};

}  // namespace rules
