/*
 * Shows one treasure in the feeding list and reports taps on it. The constructor sets up the
 * handler and layout, then fills the cell through Update, which the list also calls to reuse the
 * cell for another treasure.
 */
#include "view/treasure/item_node.h"

#include "model/item/item_manager.h"
#include "model/item/treasure_manager.h"
#include "view/common/label_colors.h"
#include "view/treasure/treasure_slots.h"

namespace view::treasure {

VItemNode::VItemNode(int index, rules::TreasurePtr treasure, std::function<void(const rules::TreasurePtr&)> onCheck) {
    // Reads m_treasure at the moment of the tap, so a reused cell reports the treasure it shows
    // now.
    On("OnCheck", [this, onCheck = std::move(onCheck)] { onCheck(m_treasure); });
    AddLayout("ccb/treasure/itemnode.ccbi");
    m_btn->SetTouchPriority(TOUCH_PRIORITY + 1);
    Update(index, std::move(treasure));
}

void VItemNode::Update(int /*index*/, rules::TreasurePtr treasure) {
    m_treasure = std::move(treasure);
    const rules::TreasureTmpl& tmpl = m_treasure->Tmpl();
    m_itemname->SetText(tmpl.m_sName);
    SetQualityColors(*m_itemname, tmpl.m_nQuality, 2);
    m_type->SetText(GetZhNum(m_treasure->m_nLevel) + "阶");
    m_empiric->SetNumber(FindModel<TreasureManager>().GetRefineExpCost(m_treasure.get()));
    ShowIconOrHide(*m_itemicon, m_treasure->m_nTmplID);
}

}  // namespace view::treasure
