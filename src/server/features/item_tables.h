// The stand-in's tables for items: what each profile starts with, what opening an item yields, treasure skills and
// what each book teaches.
#pragma once

#include <filesystem>

#include "rules/item/base_attr.h"
#include "rules/item/drop.h"
#include "server/options.h"

namespace server {

// The children `<drop type="1" id="1001" amount="3"/>` of any table's row. The type and the amount default to 1.
rules::Drops ReadDrops(const base::XmlNode& parent);

struct StartingItem {
    int32_t m_tmplId = 0;
    int32_t m_amount = 1;
    int32_t m_grade = 0;   // stars or levels beyond the template's first
    int32_t m_wearer = 0;  // a hero's sort id
};

struct ItemYield {
    rules::Drops m_drops;
    bool m_isPick = false;  // one of them at random, not all
};

struct ItemTables {
    std::map<Profile, std::vector<StartingItem>> m_kits;
    std::map<int32_t, ItemYield> m_yields;                    // by template
    std::map<int32_t, rules::BaseAttrTmpl> m_treasureSkills;  // by skill id
    std::map<int32_t, std::vector<int32_t>> m_books;          // the skills that a book may teach, by template
};

ItemTables LoadItemTables(const std::filesystem::path& contentDir);

}  // namespace server
