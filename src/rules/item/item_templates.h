// Every item template of the game in one map, and the backpack's tabs.
#pragma once

#include <filesystem>
#include <memory>

#include "rules/item/item_tmpl.h"

namespace rules {

struct BagTagTmpl {
    int32_t m_nTag = 0;
    int32_t m_nShowTag = 0;  // PAGE_TAG bits.
};

struct ItemTemplates {
    std::map<int32_t, std::shared_ptr<const ItemTmpl>> m_tItemTmpl;
    std::map<int32_t, BagTagTmpl> m_tBagTagTmpl;

    // Null for an unknown id and, as `GetItemTmpl<EquipmentTmpl>(id)`, for a template of another kind.
    template <typename Kind = ItemTmpl>
    const Kind* GetItemTmpl(int32_t tmplId) const {
        const auto found = m_tItemTmpl.find(tmplId);
        return found == m_tItemTmpl.end() ? nullptr : found->second->As<Kind>();
    }
};

// Reads items, equipment and treasures in that order; of two templates with one id, the later holds.
ItemTemplates LoadItemTemplates(const std::filesystem::path& contentDir);

}  // namespace rules
