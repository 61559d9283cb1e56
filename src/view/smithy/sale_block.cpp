/*
 * Runs the selling part of an item popup on outlets and callbacks registered with that popup. The
 * edit box's text is the count itself, with no copy kept beside it, so each step that needs the
 * count parses the text again.
 */
#include "view/smithy/sale_block.h"

#include "model/item/item_ctrl_manager.h"

namespace view::smithy {

SaleBlock::SaleBlock(LayoutOwner& popup, rules::ItemPtr item, double unitPrice, std::function<void()> onSold)
    : m_item(std::move(item)),
      m_unitPrice(unitPrice),
      m_source(popup, "m_source"),
      m_menuList(popup, "m_menuList"),
      m_sellNode(popup, "m_sellNode"),
      m_editCount(popup, "m_editCount"),
      m_totalprice(popup, "m_totalprice") {
    popup.On("OnSell", [this] { Show(true); });
    popup.On("OnCancel", [this] { Show(false); });
    popup.On("OnLeast", [this] { SetCount(1); });
    popup.On("OnMax", [this] { SetCount(m_item->m_nStack); });
    // The sale goes out before onSold runs, so the opener may close the popup there.
    popup.On("OnConfirm", [this, onSold = std::move(onSold)] {
        Sell();
        onSold();
    });
    m_editCount->SetEvents({.changed = [this] { OnEdited(); }, .ended = [this] { OnEditingEnded(); }});
    SetCount(1);
}

void SaleBlock::Show(bool isSelling) {
    m_source->SetVisible(!isSelling);
    m_menuList->SetVisible(!isSelling);
    m_sellNode->SetVisible(isSelling);
}

int32_t SaleBlock::Count() const {
    return base::ToInt(base::ParseNumber(m_editCount->Text()).value_or(0));
}

void SaleBlock::SetCount(int32_t count) {
    m_editCount->SetText(std::to_string(count));
    m_totalprice->SetNumber(count * m_unitPrice);
}

// Typing 45 with a stack of 30 and a unit price of 2 gives 30 and a total of 60. A leading zero
// empties the box, which counts as 0 while typing goes on.
void SaleBlock::OnEdited() {
    if (Count() > m_item->m_nStack) SetCount(m_item->m_nStack);
    if (m_editCount->Text().starts_with('0')) m_editCount->SetText("");
    m_totalprice->SetNumber(Count() * m_unitPrice);
}

void SaleBlock::OnEditingEnded() {
    if (Count() < 1) SetCount(1);
}

void SaleBlock::Sell() {
    // Confirming can come while the box is empty, so the minimum of 1 is applied here too.
    OnEditingEnded();
    FindModel<ItemCtrlManager>().m_Num = Count() * m_unitPrice;
    SendMsg(message::MsgDoSellItem{.m_nItemID = m_item->m_nID, .m_nNum = Count()});
}

}  // namespace view::smithy
