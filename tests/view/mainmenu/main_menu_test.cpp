/*
 * Checks the home screen's player panel, energy countdown, buttons, red dots and locks. State
 * comes in as server messages, through the push helpers of the fixture or Receive, and the tests
 * then read labels and nodes or tap on. Much depends on when the screen reads its state, at a
 * push, at a tap or when it is opened, so several tests use Reopen to tell these apart. The dot
 * and lock tests build their own game, because they need another profile or other content.
 */
#include "harness/at_home.h"
#include "harness/gated.h"
#include "message/currency.h"
#include "message/guide.h"
#include "message/playerparam.h"
#include "model/core/sync_timer.h"
#include "rules/player/player_params.h"

namespace view::mainmenu {
namespace {

using namespace message;
using enum NOTIFY_TAG;
using rules::CURRENCY_TYPE;

struct MainMenu : test::Fixture<test::AtHome> {
    void PushBalance(CURRENCY_TYPE type, int32_t amount) {
        Receive(MsgAckCurrencyPushInfo{.m_tCurrency = {{type, amount}}});
    }

    // The server sends a moment on its own clock, so the delay is added to the present server
    // time; 0 means due now.
    void PushEnergyDueIn(int64_t seconds) {
        MsgPushPlayerParam push{.m_tParamMap = {{rules::NEXT_ENERGY_TIME, GetServerTime() + seconds}}};
        push.m_nType = MSG_TAG::PLAYERPARAMLONG_PUSH;
        Receive(push);
    }

    // Needs the list closed, since OnExpansion is tapped. The wait for OnCollapse ends when it is
    // open.
    void OpenList() { Run("tap OnExpansion\nwait OnCollapse"); }
};

TEST_F(MainMenu, ThePanelFollowsTheRecordAndSurvivesAnOddOne) {
    EXPECT_TRUE(Named("m_bg_vipg").IsVisible() && !Named("m_bg_vipn").IsVisible());
    const TexturePtr head = Named<Sprite>("m_sprHead").GetPicture().texture;
    // A payment of 300 gives VIP 2, and with a VIP level the other background replaces the first.
    PushBalance(CURRENCY_TYPE::PAYMENT, 300);
    PushRecord([](auto& info) { info.m_nExp = 8; });
    EXPECT_EQ(Named<ProgressBar>("m_barExp").Percent(), 25);
    EXPECT_EQ(TextOf("m_labelVIP"), "2");
    EXPECT_TRUE(!Named("m_bg_vipg").IsVisible() && Named("m_bg_vipn").IsVisible());

    // The name mixes format characters, a lone byte that is not valid UTF-8 and 500 wide letters.
    // It must neither be formatted nor overrun its 151 units.
    PushRecord(
        [](auto& info) { info = {.m_sName = "%s{}\xe4" + std::string(500, 'w'), .m_nHeadID = 999, .m_nLevel = 40}; });
    EXPECT_EQ(Named<ProgressBar>("m_barExp").Percent(), 100);
    // Head 999 changes nothing; the earlier picture stays.
    EXPECT_EQ(Named<Sprite>("m_sprHead").GetPicture().texture, head);
    EXPECT_LE(Named("m_labelName").BoundingBox().width, 151);
}

TEST_F(MainMenu, TheCountdownDropsHoursAndStopsForGoodAtTheCap) {
    const Node& countdown = Named("m_countdown");
    PushEnergyDueIn(0);
    EXPECT_FALSE(countdown.IsVisible());
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the hour is left out.
    PushEnergyDueIn(3725);
    Expect("02:05");

    // Reaching the cap of 120 ends the countdown. Falling to 3 does not start it again; opening
    // the screen anew does.
    PushBalance(CURRENCY_TYPE::ENERGY, 120);
    PushBalance(CURRENCY_TYPE::ENERGY, 3);
    Expect("3/120");
    EXPECT_FALSE(countdown.IsVisible());
    Reopen();
    // Compared without the last digit, since the clock may have moved on.
    Expect("02:0");
}

TEST_F(MainMenu, EnergyArrivesWhileThePlayerOnlyWatches) {
    // 300 seconds bring one point, from 100 to 101, with no message sent by the test.
    SkipTime(300);
    Step(5);
    Expect("101/120");
    EXPECT_TRUE(Named("m_countdown").IsVisible());
}

TEST_F(MainMenu, TheLastPurchaseOfTheDayHidesTheButtonHereAndInTheTopBar) {
    Run("tap OnBuyToken\nstep 20\nexpect 购买60军令");
    EXPECT_EQ(TextOf("m_sum"), "20");
    // The second purchase is made on another screen. Each adds 60, from 100 to 160 and 220, past
    // the cap of 120, while the price rises from 20 to 40.
    Run("tap OnConfirm\nstep 5\nopen 0x1000\nstep 40\nexpect 160/120\ntap OnBuyToken\nstep 20");
    EXPECT_EQ(TextOf("m_sum"), "40");
    Run("tap OnConfirm\nstep 5\nexpect 220/120\nexpect 240");
    EXPECT_FALSE(Find("OnBuyToken"));
    Reopen();
    EXPECT_FALSE(Find("OnBuyToken"));
}

TEST_F(MainMenu, EachButtonRaisesItsScreenAndLeavesTheWayBack) {
    const std::pair<const char*, NOTIFY_TAG> buttons[] = {
        {"OnBtnBottomClick:1", PLAYER_MAINMENU_SETUP}, {"OnBtnBottomClick:3", MALL_MALL_OPEN},
        {"OnBtnBottomClick:4", LINEUP_MAINVIEW_OPEN},  {"OnBtnBottomClick:5", RANGER_LISTVIEW_OPEN},
        {"OnBtnBottomClick:6", BACKPACK_OPEN},         {"OnBtnBottomClick:7", SMITHY_MAIN_OPEN},
        {"OnBtnTopClick:1", ACHIEVEMENT_OPEN},         {"OnBtnTopClick:2", ACTIVITY_MAINVIEW_OPEN},
        {"OnBtnTopClick:3", MAIL_MAIN_OPEN},           {"OnBattle", VCHAPTER_OPEN_WORLDMAP}};
    for (const auto& [button, tag] : buttons) {
        // The list is closed again at the start of each pass, and some of the buttons sit in it.
        OpenList();
        ExpectLeadsTo(button, tag);
    }
}

TEST_F(MainMenu, TheChatTakesTheLeftSideAndClosesTheList) {
    OpenList();
    Open(MAIL_MAIN_TALK, {0});
    EXPECT_FALSE(Find("OnBattle"));
    Open(MAIL_MAIN_TALK, {1});
    // The list was open when the chat came, but it comes back closed.
    Run("wait OnBattle\nwait OnExpansion");
    EXPECT_FALSE(Named("m_menuList").IsVisible());
}

TEST(MainMenuDots, AnIdleRangerShowsOnTheClosedListAndOnItsButton) {
    test::AtHome game({.m_profile = test::VETERAN});
    const Node& listDot = game.Named("m_expdot");
    EXPECT_TRUE(listDot.IsShown());
    game.Run("tap OnExpansion\nwait OnCollapse");
    // With the list open, the dot moves from the list's button to the button inside that caused
    // it.
    EXPECT_TRUE(game.Named("m_lineup").IsShown() && !listDot.IsShown());
    // A refresh does not ask whether the list is open.
    game.Open(MAIL_MAIN_REDDOT);
    EXPECT_TRUE(listDot.IsShown());
    game.Run("tap OnCollapse\nwait OnExpansion");
    EXPECT_TRUE(listDot.IsShown());
}

TEST(MainMenuLocks, GatesAreReadAtEachTapThoughLocksAreDrawnOnce) {
    // Each guide keeps the feature of its opentag shut until it is completed.
    const test::GuidePack pack(R"(<guide id="1" opentag="43" opendesc="通关涿郡开启"/><guide id="2" opentag="37"/>
        <guide id="3" opentag="15"/><guide id="4" opentag="16"/><guide id="5" opentag="30"/>)");
    test::AtHome game({.m_content = pack.Path(), .m_test = test::TUTORIAL});
    game.Run("tap OnExpansion\nwait OnCollapse");
    for (const char* shut :
         {"m_btnFriend", "m_btnLineup", "m_btnRanger", "m_btnSmithy", "m_building1", "m_building3"}) {
        game.ExpectShut(shut);
    }
    game.Receive(MsgAckCompleteGuide{.m_nGuideID = 1});
    // The lock's text is still drawn after guide 1 is done, yet the next tap already leads on. The
    // text is gone after the trip to the other screen.
    game.Expect("通关涿郡开启");
    game.ExpectLeadsTo("m_building1", DRAWRANGER_MAINVIEW_OPEN);
    game.ExpectNot("通关涿郡开启");
}

}  // namespace
}  // namespace view::mainmenu
