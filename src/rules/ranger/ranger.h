// A hero that a player owns, as the server pushes it.
#pragma once

#include "rules/ranger/fight_attr.h"
#include "rules/ranger/ranger_enum.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rules {

struct RangerTmpl;

using RangerGrow = std::map<FightAttr, int32_t>;

struct Ranger {
    int64_t m_nID = 0;
    int64_t m_nPlayerID = 0;
    int32_t m_nSex = 0;
    int32_t m_nExp = 0;
    PROFESSION m_nProfession{};
    int32_t m_nLevel = 0;
    int32_t m_nQuality = 0;
    int32_t m_nTmplID = 0;
    std::string m_sName;
    int32_t m_nHP = 0;
    int32_t m_nPower = 0;
    int32_t m_nAdaptability = 0;
    FightAttrs m_baseAttr;
    FightAttrs m_finalAttr;
    RangerGrow m_tGrow;
    std::vector<int32_t> m_tActiveRel;

    // Not on the wire. Every owned ranger has its template; a placeholder has none.
    const RangerTmpl* m_tTmpl = nullptr;
    // Filter to 1-based place in the list last built with that filter: a note on the record, not part of it.
    mutable std::map<int32_t, int32_t> m_tSortIndex;

    bool operator==(const Ranger&) const = default;
};

using RangerPtr = std::shared_ptr<const Ranger>;
using RangerList = std::vector<RangerPtr>;

}  // namespace rules
