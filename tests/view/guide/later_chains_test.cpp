/*
 * Starts guide steps by name on accounts in a chosen state and drives them through their screens,
 * checking highlights, words, requests and completed guides. A step shows its overlay on the
 * screen it belongs to, at once or when that screen opens, and the tap acts and hands over to the
 * next step, so the order of starting and opening matters. The Chain fixture defaults to the
 * veteran profile; tests about new players, levels and first visits make their own game.
 * Completion is read from the MsgDoCompleteGuide requests sent.
 */
#include "harness/at_home.h"
#include "message/equipment.h"
#include "message/guide.h"
#include "message/upgrade.h"
#include "model/achievement/achievement_manager.h"
#include "model/chapter/chapter_manager.h"
#include "model/item/equipment_manager.h"
#include "model/mail/mail_manager.h"
#include "platform/service/link.h"
#include "server/features/campaign.h"
#include "server/stand_in.h"
#include "view/guide/awakening_guide.h"
#include "view/guide/guide_step.h"
#include "view/guide/highlights.h"
#include "view/guide/hint_guides.h"
#include "view/guide/step_table.h"
#include "view/smithy/handle_view.h"

namespace view::guide {
namespace {

using enum NOTIFY_TAG;
using test::AtHome;

// Each step is started by name on an account whose guides are all complete, as a guide's script or the step before
// would start it; the stand-in answers.
struct Chain : test::Fixture<AtHome> {
    explicit Chain(launch::Options options = {.m_profile = test::VETERAN}) : Fixture(std::move(options)) {}

    static void Start(std::string_view step) { GuideStep::StartStep(step); }
    // The overlay's target is on show, and the tap on it is what goes on.
    void TapHighlight(std::string_view tip) {
        // The highlights share the name m_sprTouch, so the tip is what tells which step is on show
        // before the tap.
        WaitFor("m_sprTouch");
        Expect(tip);
        Tap("m_sprTouch");
        Step(3);
    }
    // The ids keep the order of sending and any repeats, so ElementsAre(16) also rules out a
    // second completion.
    std::vector<int32_t> Completed() const {
        std::vector<int32_t> ids;
        for (const auto& request : Sent<message::MsgDoCompleteGuide>()) ids.push_back(request.m_nGuideID);
        return ids;
    }
    static bool HasOverlay() { return CurScene().Find("m_layerTouch") != nullptr; }
};

TEST_F(Chain, HighlightsLieOverTheControlsThatTheScreensName) {
    const int64_t ranger = FirstRangerId();
    const rules::EquipmentPtr weapon =
        FindModel<EquipmentManager>().GetEquipmentList(EquipmentManager::FILTER_TYPE::WEAPON, true, 0).front();
    // Each row opens its screen, triggers the step there and then removes its overlay and stops
    // its listening, so that 16_3 is out of the way when 13_3 runs on the same page.
    ExpectHighlightsOnTarget(*this, {
                                        {"14_1", PLAYER_MAINMENU_OPEN, {}},
                                        {"16_1", PLAYER_MAINMENU_OPEN, {}},
                                        {"104_1", PLAYER_MAINMENU_OPEN, {}},
                                        {"105_1", PLAYER_MAINMENU_OPEN, {}},
                                        {"16_2", SMITHY_MAIN_OPEN, {}},
                                        {"13_2", SMITHY_MAIN_OPEN, {}},
                                        {"16_3", SMITHY_HANDLE_OPEN, {1, weapon}},
                                        {"13_3", SMITHY_HANDLE_OPEN, {1, weapon}},
                                        {"17_2", KUNGFU_MAIN_OPEN, {}},
                                        {"17_3", KUNGFU_MAIN_OPEN, {2}},
                                        {"17_4", PRACTICE_PRACTICE_WAKE, {ranger}},
                                        {"4_3", PRACTICE_PRACTICE_UPGRADE, {ranger}},
                                        {"4_4", PRACTICE_PRACTICE_UPGRADE, {ranger}},
                                        {"10_3", ACHIEVEMENT_OPEN, {}},
                                        {"103_1", VCHAPTER_OPEN_WORLDMAP, {0x10101, false}},
                                    });

    // The picker of the ranger page's weapon slot.
    for (const std::string name : {"12_3", "15_3"}) {
        // GUIDE_EQUIP is posted with the ranger page shown, so the second pass goes back to that
        // page and does not start from the first pass's picker.
        Open(RANGER_LISTVIEW_OPEN);
        Step(30);
        Open(GUIDE_EQUIP);
        WaitFor("VSmithySelectView");
        Step(30);
        ExpectHighlightOnTarget(*this, name);
    }
}

// A new player who has passed the first city, and is shown the second, where nothing is cleared.
TEST(SecondStageChain, AShownCityWithoutAClearedStageLeadsBackToTheFirstCitysWalk) {
    AtHome game;
    game.GetStandIn().EditPlayers([](server::Player& player) {
        auto& campaign = player.Get<server::Campaign>();
        for (const int32_t stage : {0x10101, 0x10102}) campaign.Clear(*campaign.Templates().GetStageTmpl(stage));
    });
    game.Step(2);
    // Both records are taken before the step starts and go on filling, so the step's own opening
    // is counted beside the test's: one for 0x10201 and one for the way back make 2.
    const auto& openings = game.Record(VCHAPTER_OPEN_WORLDMAP);
    const auto& walks = game.Record(GUIDE_VCHAPER);
    GuideStep::StartStep("4_1");
    game.Open(VCHAPTER_OPEN_WORLDMAP, {0x10201, false});
    game.Step(60);
    EXPECT_EQ(openings.size(), 2U) << "the second city's opening, then the first's";
    EXPECT_TRUE(ShowsCity(CITY_1));
    ASSERT_EQ(walks.size(), 1U);
    EXPECT_EQ(walks[0].Int(1), 2);
    EXPECT_FALSE(StepNamed("4_1")->IsWaiting());
    EXPECT_TRUE(StepNamed("4_2")->IsWaiting());
}

// A passed city's last stage offers a wipe-out in place of the challenge: its board leaves the stage's step waiting,
// with nothing over the screen, and the next board with a challenge button triggers it.
TEST_F(Chain, AStageBoardWithoutItsChallengeButtonLeavesTheStageStepWaiting) {
    // The count comes from the city's template, so the test still reaches the last stage if the
    // city's length changes.
    const int32_t lastStage = FindModel<model::ChapterManager>().GetCityTmpl(CITY_1)->StageCount();
    Start("4_2");
    Open(VCHAPTER_OPEN_WORLDMAP, {rules::MakeStageTag(rules::CITY_TYPE::NORMAL, 1, lastStage), true});
    WaitFor("m_btnWipe");
    Step(60);
    EXPECT_FALSE(HasOverlay());
    EXPECT_TRUE(StepNamed("4_2")->IsWaiting());
    // The notification is posted by hand in place of opening another board. 4_2 must still be
    // listening for it, which shows that the wipe-out board did not use the step up.
    AddNotification(GUIDE_VCHAPER, 1);
    TapHighlight("挑战第二关");
    EXPECT_THAT(Completed(), testing::ElementsAre(4));
}

TEST_F(Chain, TheSmithysChainStrengthensTheFirstWeaponOnceAndEndsWithAWord) {
    Start("16_1");
    TapHighlight("去铁匠铺强化武器");
    WaitFor("VSmithyMain");
    TapHighlight("强化这件武器");
    WaitFor("VSmithyHandle");
    const int64_t weapon = CurScreen<smithy::VSmithyHandle>()->Piece()->m_nID;
    TapHighlight("花些银两");
    ASSERT_EQ(Sent<message::MsgDoRefineEquipment>().size(), 1U);
    EXPECT_EQ(Sent<message::MsgDoRefineEquipment>().front().m_nEid, weapon);
    // Guide 16 is complete before the closing word is tapped away. That word has a mask but needs
    // no highlight: a tap at (480, 600) dismisses it.
    EXPECT_THAT(Completed(), testing::ElementsAre(16));
    Run("wait m_layerTouch\nexpect 强化成功\ntap 480 600\nstep 5\nexpect-not 强化成功");
}

TEST_F(Chain, OnTheWayToTheSmithyAThirdScreenLeadsBackToTheMainMenu) {
    Start("16_1");
    TapHighlight("去铁匠铺强化武器");
    WaitFor("VSmithyMain");
    // Reopening brings the main menu back while 16_2 still needs the smithy, and the step puts up
    // with that screen. The campaign, opened next, it does not accept: it returns to the main
    // menu, and from there the smithy gets its highlight again.
    Reopen();
    Step(5);
    EXPECT_FALSE(HasOverlay()) << "16_2 waits on the main menu without a word";
    Open(VCHAPTER_OPEN_WORLDMAP);
    Step(5);
    EXPECT_EQ(Screen(), "VMainMenu");
    Open(SMITHY_MAIN_OPEN);
    WaitFor("m_sprTouch");
    Expect("强化这件武器");
}

TEST(StrengthenChain, WithoutAWeaponTheGuideEndsWithAWordAndNoRequest) {
    // The loop value serves as step prefix and as guide id: "16" starts 16_2, must complete guide
    // 16 and must not leave 16_3 waiting.
    for (const std::string guide : {"16", "13"}) {
        SCOPED_TRACE(guide);
        AtHome newcomer;
        newcomer.Open(SMITHY_MAIN_OPEN);
        newcomer.WaitFor("VSmithyMain");
        GuideStep::StartStep(guide + "_2");
        newcomer.Step(5);
        newcomer.Expect("还没有可以强化的武器");
        EXPECT_EQ(CurScene().Find("m_sprPointer"), nullptr) << "no pointer at a card that is not on show";
        ASSERT_EQ(newcomer.Sent<message::MsgDoCompleteGuide>().size(), 1U);
        EXPECT_EQ(newcomer.Sent<message::MsgDoCompleteGuide>().front().m_nGuideID, std::stoi(guide));
        newcomer.Run("tap 480 600\nstep 5\nexpect-not 还没有可以强化的武器");
        EXPECT_TRUE(newcomer.Sent<message::MsgDoRefineEquipment>().empty());
        EXPECT_FALSE(StepNamed(guide + "_3")->IsWaiting());
        EXPECT_EQ(newcomer.Screen(), "VSmithyMain");
    }
}

TEST(LevelGuide, CompletesAtTheFirstScreenChangeFromLevelTwelveOnce) {
    AtHome game;
    GuideStep::StartStep("13_1");
    game.Reopen();
    // Each new level is followed by a screen change, which is where the step acts on it. Level 11
    // sends no completion and 12 sends one; the second reopening adds none because the step is
    // spent.
    game.PushRecord([](rules::PlayerInfo& info) { info.m_nLevel = 11; });
    game.Reopen();
    game.Step(3);
    EXPECT_TRUE(game.Sent<message::MsgDoCompleteGuide>().empty());
    game.PushRecord([](rules::PlayerInfo& info) { info.m_nLevel = 12; });
    game.Reopen();
    game.Reopen();
    game.Step(3);
    ASSERT_EQ(game.Sent<message::MsgDoCompleteGuide>().size(), 1U);
    EXPECT_EQ(game.Sent<message::MsgDoCompleteGuide>().front().m_nGuideID, 13);
}

TEST_F(Chain, TheAwakeningChainLeadsFromTheSecondCityToTheAwakeningAndBack) {
    Open(VCHAPTER_OPEN_WORLDMAP, {Param(SECOND_CITY_NEXT)});
    Step(70);
    Start("17_1");
    TapHighlight("觉醒可以让武将更强");
    WaitFor("VTaixueMainView");
    TapHighlight("切换到觉醒");
    TapHighlight("为这位武将觉醒");
    WaitFor("VWakeView");
    TapHighlight("点击觉醒");
    EXPECT_EQ(Sent<message::MsgDoWake>().size(), 1U);
    EXPECT_THAT(Completed(), testing::ElementsAre(17));

    // The success popup's closing, twice: one overlay, which leads to the second city and pushes no way back.
    Open(PRACTICE_PRACTICE_GUIDE);
    Open(PRACTICE_PRACTICE_GUIDE);
    Step(30);
    EXPECT_EQ(Overlays().Children().size(), 1U);
    const ReturnView* before = Views().GetReturnView();
    ASSERT_TRUE(before);
    // The kind is copied before the tap, so that the comparison at the end does not rest on a
    // pointer to an entry that the change of screen may have replaced.
    const NOTIFY_TAG top = before->openType;
    TapHighlight("回到广宗");
    WaitFor("VChapter");
    EXPECT_TRUE(ShowsCity(SECOND_CITY));
    EXPECT_EQ(Views().GetReturnView()->openType, top);
}

TEST_F(Chain, TheAcademyReachedAnotherWayRetiresThePointerOnTheCampaign) {
    // 17_1 is still waiting for the campaign when the academy opens. 17_2 takes over there, and
    // the later opening of the campaign must not bring 17_1's tip back.
    Start("17_1");
    Open(KUNGFU_MAIN_OPEN);
    WaitFor("m_sprTouch");
    Expect("切换到觉醒");
    Tap("m_sprTouch");
    Step(3);
    Open(VCHAPTER_OPEN_WORLDMAP, {Param(SECOND_CITY_NEXT)});
    Step(70);
    EXPECT_FALSE(Shows("觉醒可以让武将更强"));
}

TEST_F(Chain, TheThirdCitysStoryIsPlayedOnceTheCampaignShowsProgressThere) {
    // The step starts on the main menu, where it must stay idle. Opening the campaign plays the
    // story, and guide 18 is already complete when the scenario comes on show, not at its end.
    Start("18_1");
    Step(3);
    EXPECT_TRUE(Completed().empty()) << "not on the main menu";
    Open(VCHAPTER_OPEN_WORLDMAP);
    WaitFor("VScenario");
    EXPECT_THAT(Completed(), testing::ElementsAre(18));
}

}  // namespace
}  // namespace view::guide

namespace view::guide {
namespace {

using enum NOTIFY_TAG;

TEST(HintGuides, ThePointersShowOnEachMainMenuFromLevelTenToTwentyAndTheGuideEndsAbove) {
    test::AtHome game;
    GuideStep::StartStep("102_1");
    // The levels test both bounds: 9 lies below the range and shows nothing, 10 is its lowest
    // level, and 21 is just past 20 and ends the guide.
    game.PushRecord([](rules::PlayerInfo& info) { info.m_nLevel = 9; });
    game.Reopen();
    game.Step(3);
    EXPECT_EQ(CurLayer().Find("m_sprPointer1"), nullptr);

    game.PushRecord([](rules::PlayerInfo& info) { info.m_nLevel = 10; });
    game.Reopen();
    game.Reopen();
    game.Step(3);
    const NodePtr mail = CurLayer().Find("m_sprPointer1");
    ASSERT_TRUE(mail);
    // Both pointers exist from level 10 on, but each is visible only with something to collect:
    // unclaimed mail for the first, a non-zero canReceive for the second.
    EXPECT_EQ(mail->IsVisible(), FindModel<MailManager>().HasUnclaimedMail());
    EXPECT_EQ(CurLayer().Find("m_sprPointer2")->IsVisible(), FindModel<AchievementManager>().canReceive != 0);
    EXPECT_EQ(CurScene().Find("m_layerTouch"), nullptr) << "no mask: the main menu stays in use";

    game.PushRecord([](rules::PlayerInfo& info) { info.m_nLevel = 21; });
    // The guide also reacts away from the main menu: the campaign's opening is enough to end it,
    // and the main menu after that gets no pointer.
    game.Open(VCHAPTER_OPEN_WORLDMAP);
    game.Step(3);
    ASSERT_EQ(game.Sent<message::MsgDoCompleteGuide>().size(), 1U);
    EXPECT_EQ(game.Sent<message::MsgDoCompleteGuide>().front().m_nGuideID, 102);
    game.Reopen();
    game.Step(3);
    EXPECT_EQ(CurLayer().Find("m_sprPointer1"), nullptr);
}

TEST(HintGuides, TheCampaignsOpeningGivesTheEliteHintOneOverlay) {
    test::AtHome game(launch::Options{.m_profile = test::VETERAN});
    GuideStep::StartStep("103_1");
    game.Open(VCHAPTER_OPEN_WORLDMAP);
    game.Step(70);
    // Find gives a single node, so the whole scene is visited to notice a second overlay of the
    // same name.
    int overlays = 0;
    CurScene().Visit([&](Node& node) { overlays += node.Name() == "m_layerTouch" ? 1 : 0; });
    EXPECT_EQ(overlays, 1);
}

TEST(HintGuides, TheEliteTabsOverlayHoldsTheEliteCitysUntilItsTapTakesBothAway) {
    test::AtHome game(launch::Options{.m_profile = test::VETERAN});
    game.Open(VCHAPTER_OPEN_WORLDMAP);
    game.Step(70);
    OpenCitySelection();
    game.Step(30);
    const auto& eliteTab = game.Record(VIEW_GUIDECHAPTER);
    const auto tab = StepNamed("103_2");
    const auto city = StepNamed("103_3");
    GuideStep::StartStep("103_2");
    game.Wait("m_sprTouch");
    game.Tap("m_sprTouch");
    game.Step(10);
    EXPECT_EQ(eliteTab.size(), 1U);
    ASSERT_NE(tab->Overlay(), nullptr) << "the tab's overlay stays until the city's tap";
    ASSERT_NE(city->Overlay(), nullptr);
    // The city's overlay hangs from the tab's, so the tab's has to stay as long as the city's is
    // needed, and the city's tap must clear both.
    EXPECT_EQ(city->Overlay()->Parent(), tab->Overlay().get());

    game.Wait("m_sprTouch");
    game.Expect("挑战精英关卡长坂坡");
    game.Tap("m_sprTouch");
    game.Step(5);
    EXPECT_EQ(tab->Overlay(), nullptr);
    EXPECT_EQ(city->Overlay(), nullptr);
    EXPECT_EQ(CurScene().Find("m_layerTouch"), nullptr);
    ASSERT_EQ(game.Sent<message::MsgDoCompleteGuide>().size(), 1U);
    EXPECT_EQ(game.Sent<message::MsgDoCompleteGuide>().front().m_nGuideID, 103);
}

}  // namespace
}  // namespace view::guide

namespace view::guide {
namespace {

// A new account that has been through every guide but the two of the activities' first visits.
launch::Options AllButTheVisits() {
    // Ids 1 to 18 and 101 to 105 are marked as done, which leaves 106 and 107 open. Any other
    // guide that completed would break the exact lists checked below.
    server::TestProfile test;
    for (int32_t id = 1; id <= 18; ++id) test.m_guides.push_back(id);
    for (const int32_t id : {101, 102, 103, 104, 105}) test.m_guides.push_back(id);
    return {.m_test = test};
}

TEST(VisitGuides, TheSignInsIsCompleteAtOnceAndTheDownloadLinksWhenItIsFirstOpened) {
    test::Game game(AllButTheVisits());
    std::vector<std::string> opened;
    platform::DivertLinks([&](const std::string& link) {
        opened.push_back(link);
        return true;
    });
    game.Login();
    game.Step(5);
    // The requests are read anew at each call, so the second use gives the whole list so far: 107
    // from the login, then 106, once, although the button is tapped twice.
    const auto completed = [&] {
        std::vector<int32_t> ids;
        for (const auto& request : game.Sent<message::MsgDoCompleteGuide>()) ids.push_back(request.m_nGuideID);
        return ids;
    };
    EXPECT_THAT(completed(), testing::ElementsAre(107));

    game.Open(NOTIFY_TAG::ACTIVITY_MAINVIEW_OPEN, {4});
    game.Run("tap m_btnUrl\nstep 5\ntap m_btnUrl\nstep 5");
    EXPECT_EQ(opened.size(), 2U);
    EXPECT_THAT(completed(), testing::ElementsAre(107, 106));
}

}  // namespace
}  // namespace view::guide
