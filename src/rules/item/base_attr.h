// The one attribute that a piece of equipment or a treasure raises, and the groups that define it.
#pragma once

#include <map>
#include <optional>

#include "base/xml.h"
#include "rules/ranger/fight_attr.h"

namespace rules {

// An absolute value, a factor in per mille, or an attribute of the position.
enum class ATTR_TYPE : int32_t { FATTR_ABS = 0, FATTR_FAC = 1, OTHER = 2 };

// (fight attribute << 4) | kind.
using AttrKey = int32_t;

constexpr FightAttr AttrOf(AttrKey key) {
    return static_cast<FightAttr>(key >> 4);
}

constexpr ATTR_TYPE KindOf(AttrKey key) {
    return static_cast<ATTR_TYPE>(key & 0xF);
}

struct BaseAttrTmpl {
    AttrKey m_nType = 0;
    double m_nValue = 0;
};

struct BaseAttrGroups {
    std::map<int32_t, std::map<AttrKey, BaseAttrTmpl>> m_tBaseAttr;

    // The group's entry with the lowest key; nothing for a missing or empty group.
    std::optional<BaseAttrTmpl> GetBaseAttr(int32_t group) const;
    // Takes the `baseattr` elements under the root of a configuration file.
    void ReadBaseAttrs(const base::XmlNode& root);
};

}  // namespace rules
