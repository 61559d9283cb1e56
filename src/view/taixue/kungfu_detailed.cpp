/*
 * Fills one popup from either an owned item or a bare template. Open replaces the popup with the
 * same tag and the constructor does the rest: ShowCommon writes the name, icon and texts that both
 * sources share, then equipment gets its level and attribute, while materials and templates other
 * than books go through ShowStuff, which swaps the equipment panel for the count panel.
 */
#include "view/taixue/kungfu_detailed.h"

#include "model/item/equipment_manager.h"
#include "model/item/item_manager.h"
#include "view/core/view_manager.h"
#include "view/ranger/ranger_looks.h"

namespace view::taixue {

void VKungfuDetailed::Open(const rules::ItemPtr& item, const rules::ItemTmpl* tmpl, int64_t count) {
    if (!item && !tmpl) return;
    // Removing the child with this tag first keeps a second call from stacking another popup on
    // the scene.
    CurScene().RemoveChildByTag(TAG);
    auto popup = CurScene().Add<VKungfuDetailed>(item, tmpl, count);
    popup->SetTag(TAG);
    popup->SetZ(1);
}

VKungfuDetailed::VKungfuDetailed(const rules::ItemPtr& item, const rules::ItemTmpl* tmpl, int64_t count)
    : VeiledPopup(SCROLL_PRIORITY - 1) {
    SetName(std::string(NAME));
    On("GoToGet", [] {});
    AddLayout("ccb/taixue/kungfudetailed.ccbi");
    // The item wins when both are given. An item without its template falls through to tmpl, and
    // if that is null too the layout stays as loaded.
    if (item && item->m_tTmpl) {
        const rules::ItemTmpl& own = *item->m_tTmpl;
        ShowCommon(own);
        const auto* piece = item->As<rules::Equipment>();
        if (!piece) {
            ShowStuff("一阶材料", count);
            return;
        }
        m_equipType->SetText(EquipmentManager::GetLevelDesc(*piece));
        m_equipAttr->SetText(EquipmentManager::GetAttrName(piece->m_nBaseAttrType) +
                             EquipmentManager::GetAttrValStr(piece->m_nBaseAttrType, piece->m_nBaseAttrValue));
        if (const auto* gear = own.As<rules::GearTmpl>()) m_equipEffect->SetText(gear->m_sEffectDesc);
        return;
    }
    if (!tmpl) return;
    ShowCommon(*tmpl);
    // A book template stops here, so its count is not shown.
    if (tmpl->m_nType == rules::ITEM_TYPE::KFBOOK) return;
    ShowStuff(tmpl->m_nQuality == 1 ? "普通兵书" : "高级兵书", count);
    m_equipAttr->SetText(tmpl->m_param);
}

void VKungfuDetailed::ShowCommon(const rules::ItemTmpl& tmpl) {
    ranger::ShowQualityName(*m_equipName, tmpl.m_sName, tmpl.m_nQuality);
    if (Picture icon = FindModel<ItemManager>().GetItemIcon(tmpl.m_nID)) m_equipIcon->SetPicture(icon);
    m_equipDesc->SetText(tmpl.m_sDesc);
    m_equipFromDesc->SetText(tmpl.m_sFromDesc);
}

void VKungfuDetailed::ShowStuff(const std::string& type, int64_t count) {
    m_equipmentNode->SetVisible(false);
    m_stuffNode->SetVisible(true);
    m_equipType->SetText(type);
    m_stuffUseType->SetNumber(static_cast<double>(count));
}

}  // namespace view::taixue
