// The academy's book shop: the player's skill books, the goods for sale and the replies to buying and selling.
#pragma once

#include "message/shop.h"
#include "model/core/manager_base.h"
#include "rules/item/item_tmpl.h"
#include "rules/shop/shop_templates.h"

namespace model {

// A skill book of the inventory, as the academy lists it.
struct BookItem {
    int64_t m_nID = 0;  // 0 in a placeholder
    int32_t m_nTmplID = 0;
    rules::ITEM_TYPE m_nType = rules::ITEM_TYPE::NORMAL;
    int32_t m_nStack = 0;
    int64_t m_nEndTime = 0;
    const rules::ItemTmpl* m_tTmpl = nullptr;
    int32_t m_index = 0;  // From 1, in the sorted list.
};

// Shows a book that was just bought.
class ShopPresenter {
public:
    virtual ~ShopPresenter() = default;

    virtual void ShowBook(const BookItem& book) = 0;
};

class ShopManager : public Manager<MGR_TAG::SHOP>, public rules::ShopTemplates {
public:
    // What a page notes before it buys or sells, for the reply's toast and notification.
    struct Transaction {
        int32_t m_position = 0;
        std::string m_name;
        int32_t m_price = 0;
    };

    ShopManager();
    void InitMsgMap() override;

    // Quality and price descending, then goods id; padded to 4 with placeholders. All goods without a type.
    std::vector<rules::Goods> GetGoodsList(std::optional<int32_t> shopType = std::nullopt) const;
    // The player's skill books, the weakest and cheapest first; with 1, padded to 4 with placeholders.
    static std::vector<BookItem> GetImeBook(int32_t fill = 0);

    std::optional<Transaction> transaction;

private:
    void OnBuyodsr(const message::MsgAckBuyGoods& reply);
    void OnSellGoods(const message::MsgAckSellGoods& reply);
};

}  // namespace model
