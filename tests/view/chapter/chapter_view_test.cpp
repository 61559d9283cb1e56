/*
 * Checks the campaign screen and the popup for newly won stars. The game object starts on the
 * campaign; a test sends notifications with a stage tag or taps the menu, then reads the city on
 * show, the recorded notifications and the stored way back. A stage tag holds the city key above
 * its lowest byte, so 0x10301 belongs to city 0x103. Leaving through the menu stores the
 * parameters with which the screen was opened, and these decide where a return leads.
 */
#include "harness/gated.h"
#include "model/item/item_manager.h"
#include "on_campaign.h"
#include "view/chapter/star_change_popup.h"

namespace view::chapter {
namespace {

using enum NOTIFY_TAG;

TEST(CampaignScreen, ShowsTheTagsCityOrElseTheFurthestReached) {
    test::OnCampaign game;
    EXPECT_EQ(game.Campaign().nCityKey, 0x106);

    // Bound by reference and taken before the openings, so that it grows with them.
    const auto& guideCalls = game.Record(VIEW_GUIDE);
    // Dropping the lowest byte turns 0x10200 and 0x10263 into 0x102, and 0x26501 into 0x265. The
    // bare 0x102 leaves 1, which is no city, so the furthest one reached, 0x106, is shown.
    const std::pair<int32_t, int32_t> cases[] = {{0x10200, 0x102}, {0x10263, 0x102}, {0x26501, 0x265}, {0x102, 0x106}};
    for (const auto& [stageTag, cityKey] : cases) {
        game.Open(VCHAPTER_OPEN_WORLDMAP, {stageTag, false});
        EXPECT_EQ(game.Campaign().nCityKey, cityKey);
    }
    // One guide notification for each opening, four in all, including the one whose tag named no
    // city.
    EXPECT_EQ(guideCalls.size(), std::size(cases));

    // With no open city there is no furthest one either, and the screen falls back to 0x101.
    game.Chapters().m_tOpenCityMap.clear();
    game.Open(VCHAPTER_OPEN_WORLDMAP);
    EXPECT_EQ(game.Campaign().nCityKey, 0x101);
}

TEST(CampaignScreen, KeepsItsFramesWhenItReplacesItself) {
    test::OnCampaign game;
    game.Enter({0x10101, true, true});
    EXPECT_FALSE(game.IsBoardShown());
    // The new screen comes up while the old one goes, so the pictures that both use must survive
    // the old one's departure.
    EXPECT_TRUE(game.Named<Sprite>("m_sprPull").HasPicture());
    EXPECT_TRUE(dynamic_cast<Sprite&>(*game.Named("m_fieldBgNode").Children().at(0)).HasPicture());
}

TEST(CampaignScreen, MenuLeavesWithTheOpeningParametersEvenAfterASwitchOfCity) {
    test::OnCampaign game;
    const std::pair<const char*, NOTIFY_TAG> cases[] = {
        {"m_btnMall", MALL_MALL_OPEN}, {"m_btnLineup", LINEUP_MAINVIEW_OPEN}, {"m_btnRanger", RANGER_LISTVIEW_OPEN}};
    for (const auto& [button, openType] : cases) {
        const auto& openings = game.Record(openType);
        game.Open(VCHAPTER_OPEN_WORLDMAP, {0x10201, false});
        // Switches to city 0x103 inside the open screen. The return below still leads to 0x102,
        // since the switch does not rewrite the opening parameters.
        game.Open(CHAPTER_UPDATE_VCHAPTER, {0x10301, true});
        EXPECT_EQ(game.Campaign().nCityKey, 0x103);
        game.Run(fmt::format("tap OnExpansion\nwait OnCollapse\ntap {}\nstep 40", button));
        EXPECT_EQ(openings.size(), 1U) << button;
        // The fallback is true, so a false shows that the second opening parameter was really
        // stored.
        EXPECT_FALSE(Views().GetReturnView()->params.Bool(2, true));
        Views().OpenReturnView();
        EXPECT_EQ(game.Campaign().nCityKey, 0x102);
    }
}

TEST(CampaignScreen, TheSmithyGoesBackToTheMainMenu) {
    test::OnCampaign game;
    game.Run("tap OnExpansion\nwait OnCollapse\ntap m_btnSmithy\nwait VSmithyMain\ntap m_btnBarReturn\nwait VMainMenu");
    // Arriving at the main menu leaves no way back to the campaign.
    EXPECT_EQ(Views().GetReturnView(), nullptr);
}

TEST(CampaignScreen, LockedSystemsOnlyToast) {
    // The pack gives guides to the three systems tapped below and none to the mall, which
    // therefore opens while they toast. The pack is declared before the game that is started from
    // its path.
    const test::GuidePack pack(
        R"(<guide id="1" opentag="15"/><guide id="2" opentag="16"/><guide id="3" opentag="30"/>)");
    test::OnCampaign game({}, {.m_content = pack.Path(), .m_test = test::TUTORIAL});
    game.Run("tap OnExpansion\nwait OnCollapse\ntap m_btnLineup\ntap m_btnRanger\ntap m_btnSmithy\nstep 10");
    game.Expect("该系统尚未开启，敬请期待");
    // Three refused taps have stored no way back; the mall's tap then stores one, which shows that
    // the menu itself works.
    EXPECT_EQ(Views().GetReturnView(), nullptr);
    game.Tap("m_btnMall");
    EXPECT_NE(Views().GetReturnView(), nullptr);
}

TEST(CampaignScreen, TheFoldedMenuCarriesItsButtonsRedDots) {
    test::OnCampaign game;
    // The reference is kept across folding and unfolding, so the dot is shown and hidden but not
    // built anew.
    const Node& foldedDot = game.Named("m_expdot");
    EXPECT_TRUE(foldedDot.IsShown());
    game.Run("tap OnExpansion\nwait OnCollapse");
    EXPECT_TRUE(game.Named("m_lineup").IsShown() && !foldedDot.IsShown());
    game.Run("tap OnCollapse\nwait OnExpansion");
    EXPECT_TRUE(foldedDot.IsShown() && !game.Find("m_btnLineup"));

    game.Run("tap OnExpansion\nwait OnCollapse");
    // The notification recomputes the dots while the menu is unfolded, and the folded dot appears
    // again although the buttons show their own.
    game.Open(MAIL_MAIN_REDDOT);
    EXPECT_TRUE(foldedDot.IsShown()) << "whatever state the menu is in";

    EXPECT_TRUE(game.Named("m_ranger").IsShown());
    // Emptying the items changes no dot by itself; the notification sent afterwards makes the menu
    // count again.
    FindModel<ItemManager>().m_tItem.clear();
    game.Open(MAIL_MAIN_REDDOT);
    EXPECT_FALSE(game.Named("m_ranger").IsShown()) << "nothing is left to awaken or compose with";
}

TEST(CampaignScreen, TheTopBarWorksOverTheShownBoard) {
    test::OnCampaign game;
    ASSERT_TRUE(game.IsBoardShown());
    EXPECT_TRUE(game.Find("OnBuyToken") && game.Find("m_btnBarReturn"));
    game.Run("tap m_btnBarClose\nwait VMainMenu");
}

TEST(StarChangePopup, ShowsOnlyForARecordOfTheCityFoughtAndOnlyOnce) {
    test::OnCampaign game;
    game.Receive(message::MsgAckChallengeStarInfo{.m_tStarInfo = {{0x106, {2, 0}}}});
    // The record is for 0x106, but no city is marked as fought yet, so nothing appears and the
    // record is kept for the next call.
    VStarBox::Open();
    game.ExpectNot("星挑战");

    game.Chapters().m_tCurrentChaper = {0x106, 0, "下邳"};
    VStarBox::Open();
    game.Run("step 30\nexpect 关卡下邳\nexpect 完成2星挑战\ntap 10 300");
    // The popup was dismissed by the tap, and showing it has used up the record, so the same call
    // now opens nothing.
    VStarBox::Open();
    game.ExpectNot("星挑战");
}

}  // namespace
}  // namespace view::chapter
