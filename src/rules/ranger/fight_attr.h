// The fight attributes that rangers, battle units and equipment share, and an array indexed by them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace rules {

enum class FightAttr : int32_t {
    Unknown,
    MaxHP,
    PhysicAtk,
    Intelligence,
    Speed,
    Critical,
    Parry,
    Dodge,
    CritTimes,
    SuperTrickAdd,
    AntiCrit,
    AntiParry,
    ParryTimes,
    PhysicAmplify,
    PhysicReduce,
    MagicAmplify,
    MagicReduce,
    CureAmplify,
    CureReduce,
    Accuracy,
    FightAttributeCount,
};

// Every attribute that has a value, in id order.
inline constexpr auto FIGHT_ATTRS = [] {
    std::array<FightAttr, static_cast<size_t>(FightAttr::FightAttributeCount) - 1> attrs{};
    for (size_t i = 0; i < attrs.size(); ++i) attrs[i] = static_cast<FightAttr>(i + 1);
    return attrs;
}();

constexpr bool IsFightAttr(FightAttr attr) {
    return attr > FightAttr::Unknown && attr < FightAttr::FightAttributeCount;
}

// The place of an attribute in FIGHT_ATTRS; a script error for an id that has no value.
size_t FightAttrIndex(FightAttr attr);

template <class T>
struct FightAttrArray {
    std::array<T, FIGHT_ATTRS.size()> m_tValues{};

    T& operator[](FightAttr attr) { return m_tValues[FightAttrIndex(attr)]; }
    const T& operator[](FightAttr attr) const { return m_tValues[FightAttrIndex(attr)]; }
    bool operator==(const FightAttrArray&) const = default;
};

// As the server sends them.
using FightAttrs = FightAttrArray<int32_t>;

}  // namespace rules
