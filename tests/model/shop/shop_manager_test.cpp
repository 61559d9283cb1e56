/*
 * Tests the book and goods lists of the shop and what follows a purchase or a sale. The model
 * shows a bought book through a ShopPresenter, which the fixture replaces with a recorder, and
 * announces the rest through notifications and toasts.
 */
#include "model/shop/shop_manager.h"

#include "harness/game.h"

namespace model {
namespace {

using testing::ElementsAre;

class RecordedBooks final : public ShopPresenter {
public:
    void ShowBook(const BookItem& book) override { m_shown.push_back(book.m_nTmplID); }
    std::vector<int32_t> m_shown;
};

std::vector<int32_t> TemplatesOf(const std::vector<BookItem>& books) {
    std::vector<int32_t> ids;
    ids.reserve(books.size());
    // A placeholder has no template and is listed as 0, so padding can be seen in the expected
    // ids.
    for (const BookItem& book : books) ids.push_back(book.m_tTmpl ? book.m_tTmpl->m_nID : 0);
    return ids;
}

class ShopManagerTest : public testing::Test {
protected:
    // The profile is a parameter so that a derived fixture can start with another player.
    explicit ShopManagerTest(server::Profile profile = test::VETERAN) : m_game(profile) {
        m_game.Login();
        // m_books has its initial value before this body runs, and the test keeps a share of it to
        // read what was shown.
        Registry::Instance().Plug<ShopPresenter>(m_books);
    }

    test::Game m_game;
    ShopManager& m_shop = FindModel<ShopManager>();
    std::shared_ptr<RecordedBooks> m_books = std::make_shared<RecordedBooks>();
};

TEST_F(ShopManagerTest, BooksComeWeakestAndCheapestFirstAndNumbered) {
    const std::vector<BookItem> books = ShopManager::GetImeBook(2);
    EXPECT_THAT(TemplatesOf(books), ElementsAre(1301, 1302, 1303, 1304));
    // Numbering starts at 1, so the last of four books has index 4.
    EXPECT_EQ(books.back().m_index, 4);
    EXPECT_EQ(books.front().m_nStack, 6);
    EXPECT_EQ(ShopManager::GetImeBook(1).size(), 4U) << "four books need no placeholder";
}

TEST_F(ShopManagerTest, GoodsComeBestAndDearestFirstPaddedToFour) {
    std::vector<int32_t> ids;
    for (const rules::Goods& goods : m_shop.GetGoodsList(1)) ids.push_back(goods.m_nGoodsid);
    EXPECT_THAT(ids, ElementsAre(4, 3, 2, 1));
    // A kind without goods still yields four placeholders with id 0.
    EXPECT_EQ(m_shop.GetGoodsList(7).size(), 4U);
    EXPECT_EQ(m_shop.GetGoodsList(7).at(0).m_nGoodsid, 0);
}

TEST_F(ShopManagerTest, ABoughtBookIsShownWithItsPlaceAndASaleToastsWhatWasNoted) {
    const auto& added = m_game.Record(NOTIFY_TAG::KUNGFU_ADD);
    m_game.Receive(message::MsgAckBuyGoods{.m_tDrops = {{1, 1001, 1}, {1, 1303, 1}}});
    m_game.Step();
    EXPECT_THAT(m_books->m_shown, ElementsAre(1303)) << "the last entry names the book";
    ASSERT_EQ(added.size(), 1U);
    // The place of 1303 in the sorted list 1301, 1302, 1303, 1304, counted from 1.
    EXPECT_EQ(added[0].Int(1), 3);
    m_game.Receive(message::MsgAckBuyGoods{.m_tDrops = {{1, 1001, 1}}});
    EXPECT_EQ(m_books->m_shown.size(), 1U) << "a pill is no book";

    const auto& sold = m_game.Record(NOTIFY_TAG::KUNGFU_EXCHANGE);
    // The sale reply is empty, so the kind, name and amount noted here must be set first; they
    // supply the toast and the 2 in the notification.
    m_shop.transaction = ShopManager::Transaction{2, "司马法", 450};
    m_game.Receive(message::MsgAckSellGoods{});
    m_game.Step();
    m_game.Expect("你出售了司马法获得450残卷");
    ASSERT_EQ(sold.size(), 1U);
    EXPECT_EQ(sold[0].Int(1), 2);
}

struct ShopManagerWithoutBooks : ShopManagerTest {
    ShopManagerWithoutBooks() : ShopManagerTest(test::NEW) {}
};

TEST_F(ShopManagerWithoutBooks, ListsNoBookOrOnlyPlaceholders) {
    // Kind 4 returns nothing at all, while kind 1 is padded to four even when no book is owned.
    EXPECT_TRUE(ShopManager::GetImeBook(4).empty());
    EXPECT_THAT(TemplatesOf(ShopManager::GetImeBook(1)), ElementsAre(0, 0, 0, 0));
}

}  // namespace
}  // namespace model
