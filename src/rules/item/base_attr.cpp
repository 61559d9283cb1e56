/*
 * Reads groups of attributes from XML and gives one entry of a group as a copy, which the caller
 * may change without touching the table.
 */
#include "rules/item/base_attr.h"

#include "base/lookup.h"

namespace rules {

std::optional<BaseAttrTmpl> BaseAttrGroups::GetBaseAttr(int32_t group) const {
    const auto* entries = base::Find(m_tBaseAttr, group);
    if (!entries || entries->empty()) return std::nullopt;
    return entries->begin()->second;
}

void BaseAttrGroups::ReadBaseAttrs(const base::XmlNode& root) {
    for (const base::XmlNode& group : root.Children("baseattr")) {
        // Emptied first, so a repeated group replaces the earlier one instead of merging with it.
        auto& entries = m_tBaseAttr[group.RequireInt("group")] = {};
        for (const base::XmlNode& attr : group.Children("attr")) {
            const AttrKey key = attr.RequireInt("type");
            entries[key] = {key, attr.Number("value")};
        }
    }
}

}  // namespace rules
