// What a player owns, as the server pushes it: stacks, pieces of equipment and treasures.
#pragma once

#include <memory>
#include <vector>

#include "base/color.h"
#include "rules/item/base_attr.h"
#include "rules/item/item_tmpl.h"

namespace rules {

struct ItemBase {
    virtual ~ItemBase() = default;

    // Null when the object is of another kind.
    template <typename Kind>
    const Kind* As() const {
        return dynamic_cast<const Kind*>(this);
    }

    int64_t m_nID = 0;
    int32_t m_nTmplID = 0;
    ITEM_TYPE m_nType{};
    int32_t m_nStack = 1;

    // Not on the wire. Whatever a list holds has its template, except a placeholder.
    const ItemTmpl* m_tTmpl = nullptr;
    // The 1-based place in the item list last built: a note on the record, not part of it.
    mutable int32_t m_index = 0;
};

struct Item : ItemBase {
    int64_t m_nEndTime = 0;
};

// What a ranger can wear.
struct Gear : ItemBase {
    bool IsWorn() const { return m_nRangerID > 0; }

    int64_t m_nRangerID = 0;

    // Not on the wire.
    AttrKey m_nBaseAttrType = 0;
    double m_nBaseAttrValue = 0;
};

// An attribute rolled between two bounds. No push carries one.
struct AppendAttr {
    double m_nValue = 0;
    double m_nMinValue = 0;
    double m_nMaxValue = 0;
    base::Color m_color;
};

struct Equipment : Gear {
    // A script error for a record without one.
    const EquipmentTmpl& Tmpl() const;

    int32_t m_nStar = 0;

    // Not on the wire.
    std::map<AttrKey, AppendAttr> m_tAppendAttr;
    // Filter to 1-based place in the equipment list last built with that filter.
    mutable std::map<int32_t, int32_t> m_tSortIndex;
};

struct TreasureBuff {
    enum class State : int32_t { Locked = 1, Open = 2 };

    int32_t m_nSlot = 0;
    int32_t m_nBuff = 0;
    State m_nOpen = State::Locked;
    int32_t m_nTemp = 0;  // The skill of a recast that is not yet kept; an id that names no skill means none.
};

struct Treasure : Gear {
    // A script error for a record without one.
    const TreasureTmpl& Tmpl() const;

    int32_t m_nLevel = 0;
    int32_t m_nExp = 0;
    std::map<int32_t, TreasureBuff> m_tBuffMap;  // By slot.
};

using ItemPtr = std::shared_ptr<const ItemBase>;
using EquipmentPtr = std::shared_ptr<const Equipment>;
using TreasurePtr = std::shared_ptr<const Treasure>;
using ItemList = std::vector<ItemPtr>;
using EquipmentList = std::vector<EquipmentPtr>;
using TreasureList = std::vector<TreasurePtr>;

// An empty record of the class that the type calls for.
std::shared_ptr<ItemBase> MakeItem(ITEM_TYPE type);

// A piece that nobody owns, for showing and pricing a template.
Equipment SamplePiece(const EquipmentTmpl& tmpl);

}  // namespace rules
