// The academy shop's cards: goods to buy, and the player's books to sell. No screen of the game shows them.
#pragma once

#include "model/shop/shop_manager.h"
#include "view/core/widget.h"

namespace view::taixue {

// "普通兵法" for quality 1, "高级兵法" for any other.
std::string GradeText(int32_t quality);

// What both cards show: a name, its description and grade, a price and its currency, or a placeholder's mark.
class ShopCard : public Widget {
protected:
    void Load(const std::string& layout, bool isEmpty);
    void Fill(const std::string& name, int32_t quality, const std::string& desc, int32_t price, int32_t currency,
              int32_t iconId);

    OUTLET(Node, m_layerNode);
    OUTLET(Node, m_zanwu);
    OUTLET(Label, m_kungfuname);
    OUTLET(Label, m_kungfudes);
    OUTLET(Label, m_grade);
    OUTLET(Label, m_got);
    OUTLET(Sprite, m_kungfuimg);
    OUTLET(Sprite, m_currencyIcon);
};

class VExchangeCard : public ShopCard {
public:
    VExchangeCard(const rules::Goods& goods, int index);

private:
    void Buy() const;

    rules::Goods m_goods;
    int m_index;
};

class VSellCard : public ShopCard {
public:
    explicit VSellCard(const BookItem& book);

private:
    BookItem m_book;
    int32_t m_price = 0;  // what the card shows, and so what the sale's toast names
};

}  // namespace view::taixue
