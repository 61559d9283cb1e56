/*
 * Writes one piece of equipment into the labels of a page of any class. The labels are looked up
 * by name, so the page's layout must hold all of them under exactly these names.
 */
#include "view/smithy/piece_info.h"

#include "model/item/equipment_manager.h"
#include "model/item/item_manager.h"
#include "view/common/label_colors.h"
#include "view/smithy/equip_card.h"

namespace view::smithy {

using platform::Label;
using platform::Node;

void ShowPieceInfo(const platform::LayoutOwner& page, const rules::Equipment& piece) {
    const rules::EquipmentTmpl& tmpl = piece.Tmpl();
    Label& name = *page.Member<Label>("m_equipName");
    name.SetText(PieceName(piece));
    SetQualityColors(name, tmpl.m_nQuality, 2);
    ShowWearer(*page.Member("m_ownerNode"), piece.m_nRangerID);
    // Stars reached and the most possible: 3 of 10 reads "3/10".
    page.Member<Label>("m_equipStar")->SetText(fmt::format("{}/{}", piece.m_nStar, tmpl.m_nStarMax));
    page.Member<Label>("m_equipAttr")->SetText(AttrText(piece.m_nBaseAttrType, piece.m_nBaseAttrValue));
    page.Member<Label>("m_equipEffect")->SetText(tmpl.m_sEffectDesc);
    page.Member<Label>("m_equipDesc")->SetText(tmpl.m_sDesc);
    page.Member<Label>("m_equipFrom")->SetText(tmpl.m_sFromDesc);
    page.Member<Label>("m_equipType")->SetText(model::EquipmentManager::GetLevelDesc(piece));
    // A missing icon leaves the layout's picture in place.
    if (platform::Picture icon = model::FindModel<model::ItemManager>().GetItemIcon(piece.m_nTmplID))
        page.Member<platform::Sprite>("m_equipIcon")->SetPicture(icon);
}

// Nothing is put between the two parts, so a sign such as the plus has to come from GetAttrValStr.
std::string AttrText(rules::AttrKey key, double value) {
    return model::EquipmentManager::GetAttrName(key) + model::EquipmentManager::GetAttrValStr(key, value);
}

}  // namespace view::smithy
