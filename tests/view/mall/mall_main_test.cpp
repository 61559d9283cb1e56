/*
 * Checks the mall's three tabs: what each shelf shows, how goods are chosen, and what a purchase
 * sends and leaves behind. Tests that play the server call HoldRequests and push counts and
 * replies themselves; the live ones let the game's own server answer. The choice is a weak pointer
 * to a cell, so it expires when its cell is gone, and a redraw has to choose the bought goods
 * again. MallManager holds the id of those goods meanwhile and returns to -1 afterwards.
 */
#include "view/mall/mall_main.h"

#include "harness/at_home.h"
#include "message/currency.h"
#include "model/mall/mall_manager.h"

namespace view::mall {
namespace {

using message::mall::MsgAckMallInfo;

struct MallScreen : test::Fixture<test::AtHome> {
    MallScreen() : Fixture(launch::Options{.m_profile = test::VETERAN}) {}

    // Without a tab no parameter is passed, which tests the screen's own default, tab 1.
    void OpenTab(std::optional<int> tab) {
        Open(NOTIFY_TAG::MALL_MALL_OPEN, tab ? Params{*tab} : Params{});
        Step(60);
        ASSERT_EQ(Views().m_curTag, VMallMain::NAME);
    }
    static VMallMain& Screen() { return dynamic_cast<VMallMain&>(*Views().m_curLayerCtrl); }
    // The tabs use the same group names, and the tag within the group is the tab's number.
    static Node& Part(std::string_view group, int tag) { return Named(group).Child<Node>(tag); }
    static bool Shows(std::string_view name) { return Named(name).IsVisible(); }
};

TEST_F(MallScreen, EachTabShowsItsOwnShelfAndBalance) {
    OpenTab(std::nullopt);
    EXPECT_EQ(Screen().m_curTag, 1);
    EXPECT_FALSE(Screen().m_words.empty());
    EXPECT_TRUE(Screen().m_engine);  // the merchant's sound
    EXPECT_TRUE(Part("m_ChildNode", 1).IsVisible());
    EXPECT_FALSE(Part("m_ChildNode", 2).IsVisible());
    EXPECT_TRUE(Shows("arrow1"));
    EXPECT_FALSE(Shows("arrow2"));
    // Neither of the extra balances belongs to tab 1. Tab 2 shows m_currencyicon3 and tab 3
    // m_currencyicon.
    EXPECT_FALSE(Shows("m_currencyicon"));
    EXPECT_FALSE(Shows("m_currencyicon3"));
    EXPECT_FALSE(Part("m_menuTab", 3).IsVisible());
    EXPECT_FALSE(Shows("m_leftArrow"));
    EXPECT_TRUE(Shows("m_rightArrow"));  // more goods than the view holds

    OpenTab(2);
    EXPECT_TRUE(Part("m_ChildNode", 2).IsVisible());
    EXPECT_TRUE(Shows("m_currencyicon3"));
    EXPECT_EQ(TextOf("m_currency3"), "800");

    OpenTab(3);
    EXPECT_TRUE(Part("m_ChildNode", 3).IsVisible());
    EXPECT_TRUE(Part("m_bgnode", 3).IsVisible());
    EXPECT_TRUE(Shows("m_currencyicon"));
    EXPECT_TRUE(Shows("arrow3"));
    EXPECT_FALSE(Shows("m_rightArrow3"));  // two goods: nothing further to the right
    EXPECT_EQ(TextOf("m_currency"), "450");
}

TEST_F(MallScreen, ADragDoesNotChooseAndMovesTheKnob) {
    OpenTab(1);
    const double knobAtStart = Part("m_scroll_node", 1).Position().x;
    // A pull of 440 to the left moves the shelf on, so the knob goes right, to 820 at most.
    // Lifting the finger over goods must not choose them.
    Run("drag 820 300 380 300\nstep 60");
    EXPECT_GT(Part("m_scroll_node", 1).Position().x, knobAtStart);
    EXPECT_LE(Part("m_scroll_node", 1).Position().x, 820);
    EXPECT_TRUE(Screen().m_cell.expired());
    EXPECT_TRUE(Shows("m_leftArrow"));
}

TEST_F(MallScreen, SoldOutAndVipSealsAndPhrases) {
    HoldRequests();
    // Goods 103 may be bought three times: one bought shows "x2", three bought shows the sold-out
    // seal.
    Receive(MsgAckMallInfo{.mallMap = {{103, {103, 1}}}});
    OpenTab(1);
    Expect("x2");
    Expect("需VIP5");
    // Before any purchase attempt a push names no merchant, and the open shelf stays as it was.
    Receive(MsgAckMallInfo{.mallMap = {{103, {103, 3}}, {202, {202, 2}}}});
    Step(2);
    ExpectNot("库存不足");
    // Opening the tab again redraws the shelf with the counts of the last push.
    OpenTab(1);
    Expect("库存不足");

    Run("tap 379 298\nstep 5");  // the sold-out goods
    // Stops the test before lock() is dereferenced on an empty pointer.
    ASSERT_FALSE(Screen().m_cell.expired());
    // Sold-out goods can still be chosen, but they have no buy button and the merchant says why.
    EXPECT_FALSE(Screen().m_cell.lock()->Member("m_buy")->IsVisible());
    EXPECT_EQ(TextOf("m_talk"), "这件宝贝已经卖完了，客官下回请早。");

    // The market merchant shows no count and no seal, but sells no more than the limit.
    Run("tap OnClickTab:2\nstep 5\ntap 178 298\nstep 5");
    ExpectNot("库存不足");
    EXPECT_FALSE(Screen().m_cell.lock()->Member("m_buy")->IsVisible());
    EXPECT_EQ(TextOf("m_talk"), "本周的份已经换完了，下周再来。");
    Run("tap OnClickTab:1\nstep 5");
    // Changing tabs drops the choice.
    EXPECT_TRUE(Screen().m_cell.expired());
}

TEST_F(MallScreen, AMarketGoodsIsSentAtOnceAndTheBoughtGoodsIsChosenAgain) {
    HoldRequests();
    OpenTab(2);
    // No confirmation is tapped: market goods go out on OnBuy itself, unlike those of tab 1.
    Run("tap 178 298\nstep 5\ntap OnBuy\nstep 5");
    ASSERT_EQ(Sent<message::mall::MsgDoBuyGoods>().size(), 1U);
    EXPECT_EQ(Sent<message::mall::MsgDoBuyGoods>()[0].m_nGoodsID, 202);
    EXPECT_EQ(FindModel<MallManager>().m_mallId, 2);
    // The reply redraws the shelf. Goods 202 are chosen again from the remembered id, which is
    // then cleared.
    Receive(message::mall::MsgAckBuyGoods{.mallDrop = {{1, 1102, 1}}});
    Step(2);
    ASSERT_FALSE(Screen().m_cell.expired());
    EXPECT_EQ(Screen().m_cell.lock()->m_goodsTmp.goodsId, 202);
    EXPECT_EQ(FindModel<MallManager>().m_goodId, -1);
}

TEST_F(MallScreen, AGoldGoodsBeyondTheBalanceSaysSoAndSendsNothing) {
    HoldRequests();
    OpenTab(1);
    // The balance is emptied with the shelf already open, so the purchase must use the current
    // amount. The notice replaces the question, and confirming it sends nothing.
    Receive(message::MsgAckCurrencyPushInfo{.m_tCurrency = {{rules::CURRENCY_TYPE::GOLD, 0}}});
    Run("tap 379 298\nstep 5\ntap OnBuy\nstep 5\nexpect 主公，您的元宝不够了。");
    EXPECT_FALSE(CurScene().Find("m_prompt")) << "no question";
    Run("tap OnConfirm\nstep 5");
    EXPECT_TRUE(Sent<message::mall::MsgDoBuyGoods>().empty());
}

TEST_F(MallScreen, AfterALivePurchaseTheBoughtGoodsStaysChosenWithItsBuyButton) {
    OpenTab(1);
    Run("tap 379 298\nstep 5");
    ASSERT_FALSE(Screen().m_cell.expired());
    // Copied before buying, because the redraw may replace the cell it is read from.
    const int32_t bought = Screen().m_cell.lock()->m_goodsTmp.goodsId;
    // The count push and the reply each redraw the shelf, in one frame.
    Run("tap OnBuy\nstep 5\ntap OnConfirm\nstep 30");
    Expect("x2");
    ASSERT_FALSE(Screen().m_cell.expired());
    EXPECT_EQ(Screen().m_cell.lock()->m_goodsTmp.goodsId, bought);
    EXPECT_TRUE(Screen().m_cell.lock()->Member("m_light")->IsVisible());
    EXPECT_TRUE(Screen().m_cell.lock()->Member("m_buy")->IsVisible());
    EXPECT_EQ(FindModel<MallManager>().m_goodId, -1);
}

TEST_F(MallScreen, ABoughtOnceOnlyGoodsLeavesTheShelfAndTheChoice) {
    OpenTab(1);
    Run("tap 178 298\nstep 5");
    ASSERT_FALSE(Screen().m_cell.expired());
    // Makes sure that the tap hit goods sold a single time, as the checks below rely on it.
    ASSERT_EQ(Screen().m_cell.lock()->m_goodsTmp.goodsType, rules::MallGoods_Type::ONLYONE);
    Run("tap OnBuy\nstep 5\ntap OnConfirm\nstep 30");
    // These goods leave the shelf, so there is nothing to choose again: the merchant returns to
    // the opening words and the description is emptied.
    EXPECT_TRUE(Screen().m_cell.expired());
    EXPECT_EQ(TextOf("m_talk"), Screen().m_words);
    EXPECT_EQ(TextOf("m_des"), "");
}

}  // namespace
}  // namespace view::mall
