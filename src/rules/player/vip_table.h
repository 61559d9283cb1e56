// The VIP levels of "config/vip.xml": what has to be paid in for each, and what each grants.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace rules {

enum class VipFuncType : int32_t {
    SUMMONGOLD = 1,
    SUMMONSILVERTIMES = 2,
    ENERGYBUYTIME = 3,
    ARENAREVENGEBUYTIMES = 4,
    BOXOPENTIMES = 5,
    FREETOKENFIX = 6,
    ARENACHALLENGEBUYTIMES = 7,
    DRAWRANGERRUNEFREETIME = 8,
    DRAWRANGERGOLDFREETIME = 9,
    // The mall's price factors, per mille, by the goods' buy limit; 0 charges the full price.
    NOLIMIT = 10,
    PERWEEK = 11,
    ONLYONE = 12,
    ELITTIMES = 13,
    ACTIVETIMES = 14,
    WIPEOUTOPEN = 15,
    VIPFUNCTYPE_SIGN = 16,
    EXPEDITION = 17,
    END = 18,
};

struct VipGold {
    int32_t m_nViplevel = 0;
    int32_t m_nVipgold = 0;
    std::vector<std::string> m_tRightDesc;
};

struct VipFunctmpl {
    VipFuncType m_nFunctype{};
    int32_t m_nViplevel = 0;
    int32_t m_nVipparama = 0;
    int32_t m_nVipparamb = 0;
};

struct VipTable {
    std::map<int32_t, VipGold> m_tVipGod;
    std::vector<VipFunctmpl> m_tVipFunctmpl;

    // The last of the levels that run from 1 without a gap.
    int32_t TopLevel() const;
    int32_t LevelFor(int32_t payment) const;
    // 0 for a level without a row for the function.
    int32_t Grants(int32_t level, VipFuncType type) const;
};

VipTable LoadVipTable(const std::filesystem::path& contentDir);

}  // namespace rules
