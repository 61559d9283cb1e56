/*
 * Turns server/items.xml into starting kits, yields, treasure skills and books, looked up by
 * profile or id. Values read with a Require call have no default here, while the others fall back
 * to one.
 */
#include "server/features/item_tables.h"

namespace server {

using base::XmlNode;

rules::Drops ReadDrops(const XmlNode& parent) {
    rules::Drops drops;
    for (const XmlNode& row : parent.Children("drop"))
        drops.push_back({rules::DROP_TYPE{row.Int("type", 1)}, row.Int("id"), row.Int("amount", 1)});
    return drops;
}

ItemTables LoadItemTables(const std::filesystem::path& contentDir) {
    const XmlNode root = base::LoadXml(contentDir / "server/items.xml");
    ItemTables tables;
    for (const auto& [profile, name] : {std::pair(Profile::New, "new"), std::pair(Profile::Veteran, "veteran")}) {
        // Checked first, because the loop below dereferences the child.
        if (!root.Child(name)) root.Fail(std::string("there is no kit for the profile ") + name);
        auto& kit = tables.m_kits[profile];
        for (const XmlNode& row : root.Child(name)->m_children)
            kit.push_back({row.RequireInt("id"), row.Int("amount", 1), row.Int("grade"), row.Int("wearer")});
    }
    // A later yield with the same id replaces the earlier one.
    for (const XmlNode& row : root.Children("yield"))
        tables.m_yields[row.RequireInt("id")] = {ReadDrops(row), row.Text("pick") == "true"};
    for (const XmlNode& row : root.Children("treasureskill"))
        tables.m_treasureSkills[row.RequireInt("id")] = {row.RequireInt("type"), row.RequireNumber("value")};
    for (const XmlNode& row : root.Children("book")) {
        // Rows with the same book id add up, as the list found here is appended to.
        auto& skills = tables.m_books[row.RequireInt("id")];
        for (const XmlNode& skill : row.Children("skill")) skills.push_back(skill.RequireInt("id"));
    }
    return tables;
}

}  // namespace server
