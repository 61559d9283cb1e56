/*
 * Loads the recruit packs by id, each with a cheap and a gold pool of weighted drops, and rejects
 * bad rows while loading, so that a draw need not check them.
 */
#include "server/features/draw_tables.h"

#include "base/xml.h"

namespace server {
namespace {

DrawPool ReadPool(const base::XmlNode& pack, std::string_view name) {
    const base::XmlNode* pool = pack.Child(name);
    if (!pool || pool->m_children.empty()) pack.Fail(std::string("the pack has no drops under ") + std::string(name));
    DrawPool drops;
    for (const base::XmlNode& row : pool->Children("drop")) {
        // A row with just an id is complete: it stands for one piece of type 1 with weight 1.
        const WeightedDrop drop{{rules::DROP_TYPE{row.Int("type", 1)}, row.RequireInt("id"), row.Int("amount", 1)},
                                row.Int("weight", 1)};
        // Draws::Pick subtracts the weights from a roll one by one, which gives right chances only
        // if each is positive.
        if (drop.m_weight <= 0) row.Fail("a weight must be above 0");
        drops.push_back(drop);
    }
    return drops;
}

}  // namespace

DrawTables LoadDrawTables(const std::filesystem::path& contentDir) {
    DrawTables tables;
    const base::XmlNode root = base::LoadXml(contentDir / "server/draws.xml");
    for (const base::XmlNode& pack : root.Children("pack"))
        tables[pack.RequireInt("id")] = {ReadPool(pack, "cheap"), ReadPool(pack, "gold")};
    return tables;
}

}  // namespace server
