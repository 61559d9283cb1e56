/*
 * Shows one stack and passes taps on to the owner of the list. Taps do nothing until Show has been
 * called; it may be called again when the list recycles the cell, since the handlers read m_stack
 * at the time of the tap.
 */
#include "view/upgrade/goods_node.h"

#include "model/item/item_manager.h"
#include "view/common/label_colors.h"
#include "view/smithy/detail_info.h"

namespace view::upgrade {
namespace {

constexpr Color CAPTION_FILL{228, 186, 102};
constexpr Color CAPTION_STROKE{121, 65, 13};

}  // namespace

VGoodsNode::VGoodsNode(std::function<void(const rules::ItemPtr&)> onCheck) : m_onCheck(std::move(onCheck)) {
    On("OnCheck", [this] {
        if (m_stack) m_onCheck(m_stack);
    });
    On("OnDetail", [this] {
        if (m_stack) smithy::VSmithyDetailInfo::Open({.item = m_stack, .num = m_stack->m_nStack});
    });
    AddLayout("ccb/upgrade/goods.ccbi");
    SetContentSize({355, 104});
    for (Label* caption : {&*m_num, &*m_exp}) SetColors(*caption, CAPTION_FILL, CAPTION_STROKE, 1);
}

// The stack must not be null. The cell shows left, while the detail popup is given the full
// m_nStack.
void VGoodsNode::Show(const rules::ItemPtr& stack, int32_t left) {
    m_stack = stack;
    m_left = left;
    m_item->SetPicture(FindModel<ItemManager>().GetItemIcon(stack->m_nTmplID));
    m_empiric->SetText(stack->m_tTmpl ? stack->m_tTmpl->m_param : "");
    m_quantity->SetNumber(left);
}

}  // namespace view::upgrade
