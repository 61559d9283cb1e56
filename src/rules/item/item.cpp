/*
 * Chooses the class for an item type and gives gear its template by a checked cast, which raises a
 * script error when the pointer is null or of another kind.
 */
#include "rules/item/item.h"

#include "base/script_error.h"

namespace rules {

const EquipmentTmpl& Equipment::Tmpl() const {
    return base::Require(dynamic_cast<const EquipmentTmpl*>(m_tTmpl), "equipment template");
}

const TreasureTmpl& Treasure::Tmpl() const {
    return base::Require(dynamic_cast<const TreasureTmpl*>(m_tTmpl), "treasure template");
}

std::shared_ptr<ItemBase> MakeItem(ITEM_TYPE type) {
    std::shared_ptr<ItemBase> item;
    if (type == ITEM_TYPE::EQUIPMENT) {
        item = std::make_shared<Equipment>();
    } else if (type == ITEM_TYPE::TREASURE) {
        item = std::make_shared<Treasure>();
    } else {
        item = std::make_shared<Item>();
    }
    // An Item may be of several types, so the class alone would not tell which.
    item->m_nType = type;
    return item;
}

Equipment SamplePiece(const EquipmentTmpl& tmpl) {
    Equipment piece;
    piece.m_nID = -1;  // 0 would make it a placeholder, which has no price.
    piece.m_nTmplID = tmpl.m_nID;
    piece.m_nType = tmpl.m_nType;
    // The piece borrows the template, which must outlive it and its copies.
    piece.m_tTmpl = &tmpl;
    return piece;
}

}  // namespace rules
