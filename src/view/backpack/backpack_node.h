// A row of up to three item cards in the backpack.
#pragma once

#include "rules/item/item.h"
#include "view/core/widget.h"

namespace view::backpack {

class VBackpackNode : public Widget {
public:
    VBackpackNode();

    void Update(const rules::ItemList& list);

private:
    void ShowCard(int slot, const rules::ItemBase& item);
    void OnClick(int nTag) const;

    // What one of the layout's lists holds for a card slot.
    template <typename T = Node>
    T& Part(std::string_view list, int slot) const {
        return Member(list)->Child<T>(slot);
    }

    rules::ItemList m_list;

    OUTLET(Menu, m_menulist);
    OUTLET(Menu, m_magnifierlist);
};

}  // namespace view::backpack
