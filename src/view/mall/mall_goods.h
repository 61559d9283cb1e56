// One goods card of a merchant's shelf: the item, its price after the VIP rebate, what is left to buy, and the seals
// of a goods that cannot be bought.
#pragma once

#include "rules/mall/mall_templates.h"
#include "view/core/widget.h"

namespace view::mall {

class VMallGoods : public Widget {
public:
    // The card asks whether a touch may choose it; the screen clears the flag whenever its shelf scrolls.
    struct Shared {
        bool isScroll = false;
    };
    using Click = std::function<void(VMallGoods& card)>;

    // Empty until UpdateInfo.
    VMallGoods(Click click, std::shared_ptr<Shared> shared);

    void UpdateInfo(const rules::MallGoodsTmpl& goods);
    // Lit, and with the buy button when the player may buy it.
    void ShowChosen(bool canBuy);
    void ShowUnchosen();

    rules::MallGoodsTmpl m_goodsTmp;

private:
    void OnBuy();
    void ShowSeal(const std::string& text);

    Click m_click;
    std::shared_ptr<Shared> m_shared;

    OUTLET(Label, m_name);
    OUTLET(Sprite, m_itemimg);
    OUTLET(Label, m_price);
    OUTLET(Sprite, m_currencyico);
    OUTLET(Sprite, m_selltype);
    OUTLET(Label, m_limit);
    OUTLET(Node, m_seal);
    OUTLET(Label, m_insufficient);
    OUTLET(Node, m_mask);
    OUTLET(Node, m_light);
    OUTLET(Node, m_shelf);
    OUTLET(MenuItem, m_buy);
    OUTLET(Layer, m_layer);
};

}  // namespace view::mall
