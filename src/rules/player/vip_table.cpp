/*
 * Loads the VIP levels with their payments and the rows of what each level grants. A payment is
 * first turned into a level by LevelFor, and Grants then finds the amount for that level and
 * function.
 */
#include "rules/player/vip_table.h"

#include "base/xml.h"

namespace rules {

int32_t VipTable::TopLevel() const {
    // Levels 1, 2 and 4 give 2, as the gap at 3 ends the run.
    int32_t level = 0;
    while (m_tVipGod.contains(level + 1)) ++level;
    return level;
}

int32_t VipTable::LevelFor(int32_t payment) const {
    // The bound keeps at() from throwing. With levels at 100 and 300, a payment of 250 gives 1 and
    // exactly 300 gives 2.
    const int32_t top = TopLevel();
    int32_t level = 0;
    while (level < top && payment >= m_tVipGod.at(level + 1).m_nVipgold) ++level;
    return level;
}

int32_t VipTable::Grants(int32_t level, VipFuncType type) const {
    for (const VipFunctmpl& row : m_tVipFunctmpl) {
        // The first matching row wins; rows of lower levels are not consulted.
        if (row.m_nFunctype == type && row.m_nViplevel == level) return row.m_nVipparama;
    }
    return 0;
}

VipTable LoadVipTable(const std::filesystem::path& contentDir) {
    const base::XmlNode file = base::LoadXml(contentDir / "config/vip.xml");
    VipTable table;
    for (const base::XmlNode& row : file.Children("vipgold")) {
        VipGold level{row.RequireInt("viplevel"), row.RequireInt("vipgold"), {}};
        for (const base::XmlNode& right : row.Children("right")) level.m_tRightDesc.push_back(right.Text("desc"));
        table.m_tVipGod[level.m_nViplevel] = level;
    }
    for (const base::XmlNode& row : file.Children("vipfunctmpl")) {
        table.m_tVipFunctmpl.push_back({VipFuncType(row.RequireInt("functype")), row.RequireInt("viplevel"),
                                        row.Int("vipparama"), row.Int("vipparamb")});
    }
    return table;
}

}  // namespace rules
