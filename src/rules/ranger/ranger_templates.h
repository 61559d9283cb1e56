// Everything that "config/ranger.xml" and "config/monster.xml" say, and the rules that follow from it alone.
#pragma once

#include "common/formula.h"
#include "rules/ranger/ranger.h"
#include "rules/ranger/ranger_tmpl.h"

#include <filesystem>

namespace rules {

// One hero of the avatar picker.
struct RangerModelTmpl {
    int32_t m_nSortId = 0;
    int32_t m_nHeadId = 0;
    int32_t m_nHasRanger = 0;
};

struct Relation {
    int32_t m_nId = 0;
    std::string m_sName;
    std::string m_sCondDesc;
    std::string m_sEffDesc;
};

struct TalentTmpl {
    int32_t m_nSortId = 0;
    int32_t m_nSlot = 0;
    int32_t m_nAwake = 0;
    int32_t m_nKungfuid = 0;
};

// What one talent slot holds for a template: open at its awakening level, or closed until m_nAwake.
struct TalentSlot {
    int32_t m_nAwake = 0;
    bool m_bIsopen = false;
    int32_t m_nKungfuid = 0;
};

struct RangerTemplates {
    using TalentsByAwake = std::map<int32_t, TalentTmpl>;

    std::map<int32_t, RangerTmpl> m_tRangerTmplMap;  // Heroes and monsters.
    std::vector<RangerModelTmpl> m_tModelTmpl;
    std::map<int32_t, std::map<int32_t, int32_t>> m_tExpMap;                // Star, level: experience to reach it.
    std::map<int32_t, std::vector<Relation>> m_tRelMap;                     // By sort id.
    std::map<int32_t, double> m_tAdapt;                                     // Adaptation level: 0.2 for +20%.
    std::map<int32_t, std::map<int32_t, TalentsByAwake>> m_tTalentTmplMap;  // Sort id, slot.
    common::Formula m_sPowerfunc;

    const RangerTmpl* GetRangerTmpl(int32_t tmplId) const;
    const std::vector<Relation>& GetRelations(int32_t sortId) const;
    std::map<int32_t, TalentSlot> GetTalentSlots(const RangerTmpl& tmpl) const;

    // The experience from `curlevel` to the next; never 0 for want of a row, since screens divide by it.
    int32_t GetMaxExp(int32_t star, int32_t curlevel) const;
    // The experience from the start of `curlevel` to `maxLevel`.
    int64_t GetFulLevel(int32_t star, int32_t curlevel, int32_t maxLevel) const;
    int32_t GetPredictLevel(const Ranger& ranger, int64_t addexp, int32_t maxLevel) const;

    // The power that the ranger's level gives under a template, unrounded.
    double GetPowerfunc(const Ranger& ranger, const RangerTmpl& tmpl) const;
    double CalcPower(const FightAttrs& attrs, int32_t level) const;

    std::optional<double> GetTerrainFactor(TERRAIN_TYPE terrain, int32_t adaptability) const;
    // 0 when the ranger's adaptation level has no factor.
    int64_t GetTerrainPower(const Ranger& ranger, TERRAIN_TYPE terrain) const;
};

RangerTemplates LoadRangerTemplates(const std::filesystem::path& contentDir);

}  // namespace rules
