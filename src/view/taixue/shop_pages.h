// The academy shop's two pages: goods to buy and the player's books to sell. Each is a layer for a frame to hold, and
// no frame of the game holds them.
#pragma once

#include "model/shop/shop_manager.h"
#include "view/common/new_table_view.h"
#include "view/core/widget.h"

namespace view::taixue {

// A paged row of cards, each made anew when it comes into view.
class ShopPage : public Widget {
protected:
    explicit ShopPage(const std::string& owner);
    // Once the page's entries are read.
    void MakeList(double barStart, double barEnd, std::function<int()> count, std::function<NodePtr(int index)> card);

    NewTableViewPtr m_list;

private:
    OUTLET(Node, m_layerScroll);
    OUTLET(Sprite, m_sprScrollBarItem);
};

class VExchangeView : public ShopPage {
public:
    VExchangeView();

private:
    std::vector<rules::Goods> m_goods;
};

class VSellView : public ShopPage {
public:
    VSellView();

private:
    void Reread();

    std::vector<BookItem> m_books;
};

}  // namespace view::taixue
