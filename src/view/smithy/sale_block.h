// The part of an item's popup in which the player chooses how many to sell.
#pragma once

#include "rules/item/item.h"
#include "view/core/prelude.h"

namespace view::smithy {

class SaleBlock {
public:
    // Takes over the sale's members and callbacks in the loaded layout of `popup`, which must own this block.
    SaleBlock(LayoutOwner& popup, rules::ItemPtr item, double unitPrice, std::function<void()> onSold);

private:
    void Show(bool isSelling);
    int32_t Count() const;
    void SetCount(int32_t count);
    void OnEdited();
    void OnEditingEnded();
    void Sell();

    rules::ItemPtr m_item;
    double m_unitPrice;

    Outlet<Node> m_source;
    Outlet<Menu> m_menuList;
    Outlet<Node> m_sellNode;
    Outlet<EditBox> m_editCount;
    Outlet<Label> m_totalprice;
};

}  // namespace view::smithy
