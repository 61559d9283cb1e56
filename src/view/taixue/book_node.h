// A skill book in the realization screen's list: its picture, name and description, and the mark of the chosen one.
#pragma once

#include "model/shop/shop_manager.h"
#include "view/core/widget.h"

namespace view::taixue {

class VListNode : public Widget {
public:
    explicit VListNode(std::function<void(const BookItem&, VListNode&)> onCheck);

    void Show(const BookItem& book, bool isChosen);
    // Shows the mark with its little bounce.
    void PlayChosen();

private:
    std::function<void(const BookItem&, VListNode&)> m_onCheck;
    BookItem m_book;

    OUTLET(Node, m_gou);
    OUTLET(Label, m_kungfuname);
    OUTLET(Label, m_kungfudes);
    OUTLET(Sprite, m_kungfuimg);
    OUTLET(Node, m_kungfulayer);
    OUTLET(Node, m_zanwu);

public:
    OUTLET(MenuItem, m_btn);
};

}  // namespace view::taixue
