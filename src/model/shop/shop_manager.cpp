/*
 * Builds the shop's two lists afresh on each call, the goods from the loaded templates and the
 * books from the inventory. A purchase reply is matched against the current book list, to show the
 * book and announce its place in that list. A sale reply names nothing that is used here, so its
 * toast relies on the transaction that the page noted before sending the request.
 */
#include "model/shop/shop_manager.h"

#include <algorithm>

#include "model/item/item_manager.h"

namespace model {
namespace {

constexpr size_t LIST_LENGTH = 4;

// The template check matters beyond this test: GetImeBook sorts by fields of the template, and
// OnBuyodsr reads its id, both without checking the pointer again.
bool IsBook(const rules::ItemBase& item) {
    return item.m_nType == rules::ITEM_TYPE::NORMAL && item.m_tTmpl && item.m_tTmpl->m_nPagTag == rules::PAGE_TAG::BOOK;
}

}  // namespace

ShopManager::ShopManager() : ShopTemplates(rules::LoadShopTemplates(ContentDir())) {}

void ShopManager::InitMsgMap() {
    HandleSuccess(&ShopManager::OnBuyodsr);
    HandleSuccess(&ShopManager::OnSellGoods);
}

std::vector<rules::Goods> ShopManager::GetGoodsList(std::optional<int32_t> shopType) const {
    std::vector<rules::Goods> list;
    for (const auto& [id, goods] : m_tGoods)
        if (!shopType || goods.m_nShoptype == shopType) list.push_back(goods);
    std::ranges::stable_sort(list, [](const rules::Goods& a, const rules::Goods& b) {
        // Comparing the pairs with > puts the highest first: quality 3 at 100 comes before quality
        // 3 at 50, and both before quality 2 at 900. A missing quality or price counts as 0.
        return std::pair(a.m_nQuality.value_or(0), a.m_nCurrencyamount.value_or(0)) >
               std::pair(b.m_nQuality.value_or(0), b.m_nCurrencyamount.value_or(0));
    });
    // Padding follows the sort, so placeholders stay at the end: two goods become four entries,
    // while five stay five.
    if (list.size() < LIST_LENGTH) list.resize(LIST_LENGTH);
    return list;
}

std::vector<BookItem> ShopManager::GetImeBook(int32_t fill) {
    std::vector<BookItem> books;
    for (const auto& [id, item] : FindModel<ItemManager>().m_tItem) {
        if (!IsBook(*item)) continue;
        // An item that is not a rules::Item has no end time to copy and gets 0.
        const auto* plain = item->As<rules::Item>();
        books.push_back({.m_nID = item->m_nID,
                         .m_nTmplID = item->m_nTmplID,
                         .m_nType = item->m_nType,
                         .m_nStack = item->m_nStack,
                         .m_nEndTime = plain ? plain->m_nEndTime : 0,
                         .m_tTmpl = item->m_tTmpl});
    }
    // The item map is ordered by id already, so a stable sort keeps equals in that order.
    std::ranges::stable_sort(books, std::less(), [](const BookItem& book) {
        return std::pair(book.m_tTmpl->m_nQuality, book.m_tTmpl->m_nSellPrice);
    });
    // Numbered after sorting and before padding, so real books count from 1 and placeholders keep
    // index 0.
    for (size_t i = 0; i < books.size(); ++i) books[i].m_index = static_cast<int32_t>(i + 1);
    // The added entries have a null m_tTmpl, so a caller that passes 1 has to check it before use.
    if (fill == 1 && books.size() < LIST_LENGTH) books.resize(LIST_LENGTH);
    return books;
}

void ShopManager::OnBuyodsr(const message::MsgAckBuyGoods& reply) {
    const std::optional<int32_t> bought = reply.itemid();
    if (!bought) return;
    // Called without padding, so each entry has a template for the search below to read. The
    // reply's id is compared with template ids, not item ids, and the first match in sorted order
    // wins. If the inventory doesn't hold such a book yet, there is neither a popup nor a
    // notification.
    const std::vector<BookItem> books = GetImeBook();
    const auto book = std::ranges::find(books, *bought, [](const BookItem& b) { return b.m_tTmpl->m_nID; });
    if (book == books.end()) return;
    // The book lives in the local list, so the presenter has to copy whatever it needs after the
    // call.
    if (auto* presenter = FindPresenter<ShopPresenter>()) presenter->ShowBook(*book);
    common::AddNotification(NOTIFY_TAG::KUNGFU_ADD, book->m_index);
}

void ShopManager::OnSellGoods(const message::MsgAckSellGoods& /*reply*/) {
    // Nothing in the game sells without noting the sale first; a bare toast serves an unnoted one.
    const Transaction sold = transaction.value_or(Transaction{});
    Ui().PopError(common::GetDesc("你出售了") + sold.m_name + common::GetDesc("获得") + std::to_string(sold.m_price) +
                  common::GetDesc("残卷"));
    common::AddNotification(NOTIFY_TAG::KUNGFU_EXCHANGE, sold.m_position);
}

}  // namespace model
