/*
 * Fills a card from one piece of equipment, or switches it to its empty look. ShowPiece keeps what
 * it was given in m_equipment, which ShowsPiece consults when a button is pressed later. PieceName
 * and ShowWearer stand apart from the class so that other layouts can use them too.
 */
#include "view/smithy/equip_card.h"

#include "model/item/equipment_manager.h"
#include "model/item/item_manager.h"
#include "model/ranger/ranger_manager.h"
#include "rules/placeholder.h"
#include "view/common/label_colors.h"

namespace view::smithy {

std::string PieceName(const rules::Equipment& piece) {
    const std::string& name = piece.Tmpl().m_sName;
    return piece.m_nStar > 0 ? name + "+" + std::to_string(piece.m_nStar) : name;
}

bool EquipCard::ShowPiece(rules::EquipmentPtr piece) {
    m_equipment = std::move(piece);
    const bool isPiece = !rules::IsPlaceholder(m_equipment);
    m_nullIcon->SetVisible(!isPiece);
    m_infoNode->SetVisible(isPiece);
    // Must return before the dereference below, as m_equipment may be null here.
    if (!isPiece) return false;

    const rules::Equipment& shown = *m_equipment;
    m_labelEquipName->SetText(PieceName(shown));
    SetQualityColors(*m_labelEquipName, shown.Tmpl().m_nQuality, 2);
    // Without an icon the sprite keeps the picture it had, which on a reused card is that of the
    // former piece.
    if (Picture icon = FindModel<ItemManager>().GetItemIcon(shown.m_nTmplID)) m_sprIcon->SetPicture(icon);
    m_labelEquipType->SetText(EquipmentManager::GetLevelDesc(shown));
    m_labelAttrType->SetText(EquipmentManager::GetAttrName(shown.m_nBaseAttrType));
    m_labelAttrValue->SetText(EquipmentManager::GetAttrValStr(shown.m_nBaseAttrType, shown.m_nBaseAttrValue));
    m_labelProfession->SetText(EquipmentManager::GetProfessionDesc(&shown));
    ShowWearer(*m_ownerNode, shown.m_nRangerID);
    return true;
}

void ShowWearer(Node& owner, int64_t rangerId) {
    owner.SetVisible(rangerId != 0);
    if (rangerId == 0) return;
    if (const rules::RangerPtr wearer = FindModel<RangerManager>().GetRanger(rangerId))
        owner.Child<Label>(1).SetText(wearer->m_sName);
}

}  // namespace view::smithy
