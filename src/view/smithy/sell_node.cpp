/*
 * Shows one card in either of two forms, fixed by the type given at construction. UpdateInfo
 * refills the same card with another item, and both buttons act on the item it stored last. A
 * piece of equipment is sold straight from the card, while a stack goes on to a popup that asks
 * for the count.
 */
#include "view/smithy/sell_node.h"

#include "message/equipment.h"
#include "model/currency/currency_manager.h"
#include "model/item/equipment_manager.h"
#include "model/item/item_manager.h"
#include "rules/placeholder.h"
#include "view/common/label_colors.h"
#include "view/smithy/detail_info.h"
#include "view/smithy/sell_stuff.h"

namespace view::smithy {

VSmithySellNode::VSmithySellNode(rules::ItemPtr item, TYPE type) : m_nType(type) {
    On("OnSell", [this] { OnSell(); });
    On("OnDetail", [this] {
        if (!rules::IsPlaceholder(m_item)) VSmithyDetailInfo::Open({.item = m_item, .num = num});
    });
    AddLayout("ccb/smithy/sellnode.ccbi");
    // This comes after AddLayout because it writes to the layout's nodes, and it relies on m_nType
    // being set already.
    UpdateInfo(std::move(item));
}

void VSmithySellNode::UpdateInfo(rules::ItemPtr item) {
    m_item = std::move(item);
    m_equipTypeNode->SetVisible(m_nType == EQUIPMENT);
    m_itemTypeNode->SetVisible(m_nType == STUFF);
    if (m_nType == STUFF) return ShowStuff(m_item.get());
    // An item that is not equipment becomes null in this cast. The price is looked up only if
    // ShowPiece reports a piece.
    const auto piece = std::dynamic_pointer_cast<const rules::Equipment>(m_item);
    if (!ShowPiece(piece)) return;
    num = 1;
    m_labelPrice->SetText(GetAmountText::INFINITE(FindModel<EquipmentManager>().GetPrice(piece.get())));
}

void VSmithySellNode::ShowStuff(const rules::ItemBase* stack) {
    // A stack without a template has no name, quality or price to show, so it gets the empty look
    // as a placeholder does.
    const bool isItem = !rules::IsPlaceholder(stack) && stack->m_tTmpl;
    m_nullIcon->SetVisible(!isItem);
    m_infoNode->SetVisible(isItem);
    if (!isItem) return;
    const rules::ItemBase& item = *stack;
    num = item.m_nStack;
    m_labelEquipName->SetText(item.m_tTmpl->m_sName);
    SetQualityColors(*m_labelEquipName, item.m_tTmpl->m_nQuality, 2);
    const auto* normal = item.m_tTmpl->As<rules::NormalTmpl>();
    m_labelEquipType->SetText(normal ? normal->m_param : "");
    if (Picture icon = FindModel<ItemManager>().GetItemIcon(item.m_nTmplID)) m_sprIcon->SetPicture(icon);
    m_labelAttrType->SetText("");
    m_labelAttrValue->SetText("");
    // For material, the profession label carries the stack's size.
    m_labelProfession->SetNumber(item.m_nStack);
    m_labelPrice->SetNumber(item.m_tTmpl->m_nSellPrice);
}

void VSmithySellNode::OnSell() {
    if (rules::IsPlaceholder(m_item)) return;
    if (m_nType == EQUIPMENT) return SendMsg(message::MsgDoSellEquipment{.m_nItemID = m_item->m_nID, .m_nNum = 1});
    VSmithySellStuff::Open(m_item);
}

}  // namespace view::smithy
