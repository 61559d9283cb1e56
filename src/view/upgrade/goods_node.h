// A stack of exp pills in the level-up screen's list: its icon, the exp of one pill and how many are left.
#pragma once

#include "rules/item/item.h"
#include "view/core/widget.h"

namespace view::upgrade {

class VGoodsNode : public Widget {
public:
    // `onCheck` puts one pill of the stack into a slot.
    explicit VGoodsNode(std::function<void(const rules::ItemPtr&)> onCheck);

    void Show(const rules::ItemPtr& stack, int32_t left);

private:
    std::function<void(const rules::ItemPtr&)> m_onCheck;
    rules::ItemPtr m_stack;
    int32_t m_left = 0;

    OUTLET(Sprite, m_item);
    OUTLET(Label, m_empiric);
    OUTLET(Label, m_quantity);
    OUTLET(Label, m_num);
    OUTLET(Label, m_exp);
};

}  // namespace view::upgrade
