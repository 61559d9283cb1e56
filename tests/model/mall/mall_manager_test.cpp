/*
 * Checks the price rule, the order and padding of the mall's shelves, the merchants' phrases and
 * the outcome of a purchase. The price test needs no game; the others log a veteran in first and
 * then read the shelves or send replies that change them. Shelves are rebuilt from the purchase
 * records, so a test that edits a record directly has to call RefreshGoodsList itself.
 */
#include "model/mall/mall_manager.h"

#include "harness/game.h"

namespace model {
namespace {

using message::mall::MsgAckBuyGoods;
using message::mall::MsgAckMallInfo;

// Keeps shelf order and turns a placeholder into 0. An unknown mall id makes at() throw instead of
// passing as an empty shelf.
std::vector<int32_t> ShelfOf(int32_t mallId) {
    std::vector<int32_t> ids;
    for (const MallGoodsTmpl& goods : FindModel<MallManager>().m_tGoodList.at(mallId)) ids.push_back(goods.goodsId);
    return ids;
}

TEST(MallPrices, TheRebateIsRoundedUpAndNoneIsTheListedPrice) {
    // Rebates are in thousandths: 100 at 855 is 85.5, paid as 86, and 3 at 500 is 1.5, paid as 2.
    // The last row multiplies to about two trillion, beyond 32 bits, before it is divided.
    for (const auto& [price, rebate, paid] :
         std::vector<std::tuple<int32_t, int32_t, int32_t>>{{100, 855, 86},
                                                            {100, 800, 80},
                                                            {3, 500, 2},
                                                            {100, 0, 100},
                                                            {100, 1000, 100},
                                                            {2'000'000'000, 999, 1'998'000'000}}) {
        EXPECT_EQ(rules::RebatedPrice(price, rebate), paid) << price << " " << rebate;
    }
}

struct MallModel : testing::Test {
    MallModel() { m_game.Login(); }
    test::Game m_game{test::VETERAN};
};

TEST_F(MallModel, ShelvesAreSortedByTypeThenIdAndPaddedToFour) {
    // Once-only first, then weekly, then unlimited; the goods of a city not yet passed is left out.
    EXPECT_EQ(ShelfOf(1), (std::vector{105, 103, 104, 106, 101, 102}));
    EXPECT_EQ(ShelfOf(2), (std::vector{202, 201, 203, 204, 205}));
    // Two goods are filled up to four, while the five of mall 2 gain nothing: four is a minimum,
    // not a row length.
    EXPECT_EQ(ShelfOf(3), (std::vector{302, 301, 0, 0}));
    EXPECT_EQ(FindModel<MallManager>().GetPrice(MallGoods_Type::PERWEEK, 200), 180);  // at VIP 3
}

TEST_F(MallModel, OnlyTheTreasureMerchantFollowsTheRecords) {
    const auto& updates = m_game.Record(NOTIFY_TAG::MALL_UPDATE_UPDATE);
    // One purchase of goods 105 is on record, which takes this once-only offer off the shelf.
    m_game.Receive(MsgAckMallInfo{.mallMap = {{105, {105, 1}}}});
    EXPECT_EQ(ShelfOf(1), (std::vector{103, 104, 106, 101, 102}));
    m_game.Step(1);
    ASSERT_EQ(updates.size(), 1U);
    EXPECT_EQ(updates[0].Int(1, -1), 0);  // no purchase attempt yet

    // A once-only goods without any record is not offered.
    auto& mall = FindModel<MallManager>();
    // Goods 105 is already gone because it was bought. Erasing the record tests the other reason:
    // a missing record must not be read as zero purchases.
    mall.m_tGoodsInfo.erase(105);
    mall.RefreshGoodsList(1);
    EXPECT_EQ(ShelfOf(1).front(), 103);
}

TEST_F(MallModel, PhrasesAreDrawnFromTheirKindAndAMissingOneIsNone) {
    const auto& mall = FindModel<MallManager>();
    const auto greeting = mall.GetDescByMallAndType(1, MallDesc_Type::INIT);
    ASSERT_TRUE(greeting);
    // The phrase is drawn from several, so membership is checked, not one fixed text.
    EXPECT_THAT(mall.m_tMallTmplList[0].initWords, testing::Contains(*greeting));
    EXPECT_FALSE(mall.GetDescByMallAndType(9, MallDesc_Type::INIT));
    EXPECT_FALSE(mall.GetDescByMallAndType(std::nullopt, MallDesc_Type::INIT));
    EXPECT_FALSE(mall.GetDescByMallAndType(1, MallDesc_Type{7}));
}

TEST_F(MallModel, APurchaseShowsItsDropsByThreesAndARefusalChangesNothing) {
    const auto& updates = m_game.Record(NOTIFY_TAG::MALL_UPDATE_UPDATE);
    m_game.Receive(MsgAckBuyGoods{.mallDrop = {{1, 1003, 1}, {2, 2, 5}}});
    m_game.Expect("获得：龙虎丹*1");
    m_game.Expect("获得：元宝*5");
    m_game.Step(1);
    EXPECT_EQ(updates.size(), 1U);
    // The count stays at 1 after this, so a refusal shows its text without announcing an update.
    m_game.Refuse(MSG_TAG::MALL_BUY_GOODS, 0x3102);
    m_game.Step(1);
    m_game.Expect("商品已售罄");
    EXPECT_EQ(updates.size(), 1U);
}

}  // namespace
}  // namespace model
