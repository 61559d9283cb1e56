/*
 * Builds the shop's cards for buying goods and for selling books, and sends their requests. Each
 * card picks its layout, and Load switches between content and placeholder before Fill writes the
 * shared parts. Both kinds store the pending transaction in ShopManager before sending, and a tap
 * on the card or its detail opens the item's template.
 */
#include "view/taixue/shop_cards.h"

#include "message/shop.h"
#include "model/core/optional_picture.h"
#include "model/item/item_manager.h"
#include "view/core/view.h"
#include "view/ranger/ranger_looks.h"
#include "view/smithy/detail_info.h"
#include "view/taixue/shorten.h"

namespace view::taixue {
namespace {

constexpr int DESC_LIMIT = 24;
constexpr int32_t SILVER = 1;
constexpr int32_t GOLD = 2;

void ShowIcon(Sprite& sprite, const std::string& folder, int32_t id) {
    // A missing picture leaves the layout's one in place.
    if (Picture picture = LoadIfPresent(fmt::format("view/icon/{}/{}.png", folder, id))) sprite.SetPicture(picture);
}

void OpenTemplate(const rules::ItemTmpl* tmpl) {
    if (tmpl) smithy::VSmithyDetailInfo::Open({.itemtmpl = tmpl, .num = 1, .showtype = false});
}

}  // namespace

std::string GradeText(int32_t quality) {
    return quality == 1 ? "普通兵法" : "高级兵法";
}

void ShopCard::Load(const std::string& layout, bool isEmpty) {
    AddLayout(layout);
    m_layerNode->SetVisible(!isEmpty);
    m_zanwu->SetVisible(isEmpty);
}

void ShopCard::Fill(const std::string& name, int32_t quality, const std::string& desc, int32_t price, int32_t currency,
                    int32_t iconId) {
    ranger::ShowQualityName(*m_kungfuname, name, quality);
    m_kungfudes->SetText(Shorten(desc, DESC_LIMIT));
    m_grade->SetText(GradeText(quality));
    m_got->SetNumber(price);
    ShowIcon(*m_currencyIcon, "currency", currency);
    // Goods without an icon id arrive here as 0, so no file is looked up for them.
    if (iconId != 0) ShowIcon(*m_kungfuimg, "item", iconId);
}

VExchangeCard::VExchangeCard(const rules::Goods& goods, int index) : m_goods(goods), m_index(index) {
    const auto details = [this] {
        if (m_goods.m_itemId) OpenTemplate(FindModel<ItemManager>().GetItemTmpl(*m_goods.m_itemId));
    };
    On("OnExchange", [this] { Buy(); });
    On("OnCard", details);
    On("OnDetail", details);
    const int32_t quality = goods.m_nQuality.value_or(1);
    const bool isEmpty = goods.m_nGoodsid == 0;
    // An empty place uses the layout of quality 1, and a missing quality counts as 1 too.
    Load(isEmpty || quality == 1 ? "ccb/taixue/exchang1.ccbi" : "ccb/taixue/exchang2.ccbi", isEmpty);
    if (isEmpty) return;
    Fill(goods.m_sGoodsname, quality, goods.m_sDesc, goods.m_nCurrencyamount.value_or(0),
         goods.m_nCurrencytype.value_or(SILVER), goods.m_nIconID.value_or(0));
}

void VExchangeCard::Buy() const {
    if (m_goods.m_nGoodsid == 0) return;
    const rules::Goods goods = m_goods;
    const int index = m_index;
    const int32_t price = goods.m_nCurrencyamount.value_or(0);
    // The lambda copies what it needs, so the confirmation can call it without depending on this
    // card.
    const auto buy = [goods, index, price] {
        FindModel<ShopManager>().transaction = ShopManager::Transaction{index, goods.m_sGoodsname, price};
        SendMsg(message::MsgDoBuyGoods{.m_nGoodsID = goods.m_nGoodsid});
    };
    // An absent currency also differs from GOLD, so it buys at once, in line with the SILVER icon
    // shown for it. Gold asks first, with the amount.
    if (goods.m_nCurrencytype != GOLD) return buy();
    VGoldconfirm(
        {.m_text = "是否购买" + goods.m_sGoodsname + "！", .m_onConfirm = buy, .m_amount = static_cast<double>(price)});
}

VSellCard::VSellCard(const BookItem& book) : m_book(book) {
    const auto details = [this] {
        if (m_book.m_nID > 0) OpenTemplate(m_book.m_tTmpl);
    };
    On("OnExchange", [this] {
        if (m_book.m_nID <= 0 || !m_book.m_tTmpl) return;
        // m_price is read at the tap, by which time the rest of the constructor has set it.
        FindModel<ShopManager>().transaction =
            ShopManager::Transaction{m_book.m_index, m_book.m_tTmpl->m_sName, m_price};
        SendMsg(message::MsgDoSellGoods{.m_nItemID = m_book.m_nID});
    });
    On("OnCard", details);
    On("OnDetail", details);
    const bool isEmpty = book.m_nID <= 0 || !book.m_tTmpl;
    Load("ccb/taixue/exchang3.ccbi", isEmpty);
    if (isEmpty) return;
    const rules::ItemTmpl& tmpl = *book.m_tTmpl;
    const rules::SellTmpl* sale = base::Find(FindModel<ShopManager>().m_tSellTmplMap, tmpl.m_nID);
    // A sale row takes precedence over the template, even when the row has no price, which then
    // counts as 0. Without a row the template's own sell price is used, in silver.
    m_price = sale ? sale->m_nPrice.value_or(0) : tmpl.m_nSellPrice;
    Fill(tmpl.m_sName, tmpl.m_nQuality, tmpl.m_sDesc, m_price, sale ? sale->m_nCurrencyType.value_or(SILVER) : SILVER,
         tmpl.m_nIconID);
}

}  // namespace view::taixue
