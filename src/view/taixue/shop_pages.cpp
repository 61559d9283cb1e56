/*
 * Shows entries of ShopManager as horizontal lists that page one card at a time. ShopPage loads
 * the shared layout first, because MakeList uses its outlets, and each derived page has its
 * entries in a member before it calls MakeList. The list's callbacks capture the page and read
 * that member on each call. VSellView therefore replaces its entries and reloads on notifications,
 * while VExchangeView keeps the goods it read when it was made.
 */
#include "view/taixue/shop_pages.h"

#include "view/taixue/shop_cards.h"

namespace view::taixue {
namespace {

constexpr Size CARD{234, 442};

}  // namespace

ShopPage::ShopPage(const std::string& owner) {
    SetName(owner);
    AddLayout("ccb/taixue/scrolllist.ccbi");
}

void ShopPage::MakeList(double barStart, double barEnd, std::function<int()> count,
                        std::function<NodePtr(int index)> card) {
    m_list =
        NewTableView::Over(*m_layerScroll,
                           {.NumberOfCells = std::move(count),
                            .CellSize = [](int) { return CARD; },
                            .CellAtIndex = [card = std::move(card)](int index, const NodePtr&) { return card(index); }},
                           {.direction = ScrollView::Axis::Horizontal, .pageSize = CARD});
    EnableScrollBar(*m_list, m_sprScrollBarItem.Get(), barStart, barEnd);
}

VExchangeView::VExchangeView() : ShopPage("VExchangeView"), m_goods(FindModel<ShopManager>().GetGoodsList(1)) {
    // List indices start at 1 and the vector's at 0, so cell 1 takes m_goods.at(0); the card
    // itself gets the list's index.
    MakeList(
        132, 830, [this] { return static_cast<int>(m_goods.size()); },
        [this](int index) { return std::make_shared<VExchangeCard>(m_goods.at(index - 1), index); });
}

VSellView::VSellView() : ShopPage("VSellView"), m_books(ShopManager::GetImeBook(1)) {
    MakeList(
        150, 820, [this] { return static_cast<int>(m_books.size()); },
        [this](int index) { return std::make_shared<VSellCard>(m_books.at(index - 1)); });
    Listen(NOTIFY_TAG::KUNGFU_EXCHANGE, [this] { Reread(); });
    Listen(NOTIFY_TAG::KUNGFU_ADD, [this] {
        // An addition that carries no first parameter leaves the list as it is.
        if (curNotifyParam().Has(1)) Reread();
    });
}

void VSellView::Reread() {
    m_books = ShopManager::GetImeBook(1);
    m_list->Reload();
}

}  // namespace view::taixue
