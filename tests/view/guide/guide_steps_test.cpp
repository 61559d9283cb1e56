// The steps of the first chains on the screens that they lead the player through: where their highlights lie, and
// the faults of a step started twice, of a prompt in the scripted battle and of a star claim that brings nothing.
#include "harness/at_home.h"
#include "message/equipment.h"
#include "message/guide.h"
#include "message/lineup.h"
#include "message/ranger.h"
#include "message/upgrade.h"
#include "model/ranger/ranger_manager.h"
#include "platform/control/node_query.h"
#include "support/temp_pack.h"
#include "view/chapter/star_reward_popup.h"
#include "view/guide/highlights.h"
#include "view/guide/step_table.h"

namespace view::guide {
namespace {

using enum NOTIFY_TAG;

struct GuideSteps : test::Fixture<test::AtHome> {
    using Fixture::Fixture;

    size_t OverlayCount() const { return Overlays().Children().size(); }
};

TEST_F(GuideSteps, AStepStartedTwiceLaysOneOverlayAndActsOnce) {
    const auto& openings = Record(VCHAPTER_OPEN_WORLDMAP);
    GuideStep::StartStep("2_2");
    GuideStep::StartStep("2_2");
    Wait("m_sprTouch");
    EXPECT_EQ(OverlayCount(), 1U);
    Tap("m_sprTouch");
    Tap({480, 320});
    Step(5);
    EXPECT_EQ(openings.size(), 1U);
    EXPECT_EQ(OverlayCount(), 0U);
}

TEST_F(GuideSteps, ADimHighlightShowsItsGlowWithoutThePointer) {
    for (const auto& [name, pointed] : {std::pair{"2_2", false}, {"11_1", true}}) {
        SCOPED_TRACE(name);
        const auto step = StepNamed(name);
        step->Trigger();
        Wait("m_sprTouch");
        EXPECT_EQ(platform::FindInView(CurScene(), "m_sprPointer").empty(), !pointed);
        step->RemoveOverlay();
        step->StopHearingAll();
    }
}

TEST_F(GuideSteps, AnOverlayOfTheScreenLiesOverThePopupsAndGoesWithTheScreen) {
    model::Ui().PushRewards({{.m_name = "元宝*50", .m_itmeid = 2}});
    Step(30);
    const auto step = StepNamed("10_4");
    step->Start();
    Wait("m_sprTouch");
    ASSERT_NE(step->Overlay(), nullptr);
    EXPECT_TRUE(step->Overlay()->IsWithin(Overlays()));

    Open(VCHAPTER_OPEN_WORLDMAP, {0x10101, false});
    Step(30);
    EXPECT_EQ(step->Overlay(), nullptr);
    EXPECT_EQ(Overlays().Children().size(), 0U);
}

TEST_F(GuideSteps, WhileAPromptWaitsForItsTapTheBattleAnswersNoStop) {
    const auto& answers = Record(VCOMBAT_SET_STRATEGY);
    GuideStep::StartStep("1_2");
    const auto prompt = StepNamed("1_4");
    WaitUntil([&] { return prompt->Overlay() != nullptr; }, "the first prompt");
    const size_t before = answers.size();
    AddNotification(VCOMBAT_ROUND_WAIT, 1);
    Step(60);
    EXPECT_EQ(answers.size(), before);
    Wait("m_sprTouch");
    ExpectOverTarget(*this, "1_4");
    Tap("m_sprTouch");
    Step(2);
    ASSERT_EQ(answers.size(), before + 1);
    EXPECT_EQ(answers.back().Int(1), 5);
}

// The replay stops once for each of its three prompts, whatever the unit, answers no stop while one waits for its tap,
// and every other stop with no super.
TEST_F(GuideSteps, TheReplaysBattleAnswersNoStopUnderItsPromptsAndEveryOtherWithNoSuper) {
    const auto& answers = Record(VCOMBAT_SET_STRATEGY);
    GuideStep::StartStep("101_2");
    const std::vector<std::pair<std::string, int>> prompts = {{"101_3", 6}, {"101_4", 5}, {"101_6", 3}};
    for (size_t i = 0; i < prompts.size(); ++i) {
        const auto& [name, position] = prompts[i];
        SCOPED_TRACE(name);
        const auto prompt = StepNamed(name);
        WaitUntil([&] { return prompt->Overlay() != nullptr; }, name);
        Step(60);
        ASSERT_EQ(answers.size(), i) << "only the prompts' taps answer, each once";
        Wait("m_sprTouch");
        ExpectOverTarget(*this, name);
        Tap("m_sprTouch");
        Step(2);
        ASSERT_EQ(answers.size(), i + 1);
        EXPECT_EQ(answers[i].Int(1), position);
    }
    WaitUntil([&] { return answers.size() > prompts.size() + 2; }, "the later stops");
    for (size_t i = prompts.size(); i < answers.size(); ++i) EXPECT_EQ(answers[i].Int(1), 0);
}

// The star chest's next city: its pointer waits for the popup's buttons, whatever the timeline says.
TEST_F(GuideSteps, TheNextCitysPointerShowsWithThePopupsButtons) {
    Open(VCHAPTER_OPEN_WORLDMAP, {0x10101, false});
    Step(60);
    const auto nextCity = StepNamed("5_2");
    nextCity->Start();
    const NodePtr pointer = nextCity->Overlay()->Find("m_sprPointer");
    Step(60);
    EXPECT_FALSE(pointer->IsVisible());
    AddNotification(VIEW_GUIDEVCHAPTERBOX);
    Step(2);
    EXPECT_TRUE(pointer->IsVisible());
}

TEST_F(GuideSteps, AStarClaimThatIsRefusedOrBringsNoStarGivesTheScreenBack) {
    Open(VCHAPTER_OPEN_WORLDMAP, {0x10101, false});
    Step(60);
    const auto step = StepNamed("5_2");
    step->Start();
    ASSERT_NE(step->Overlay(), nullptr);
    Refuse(MSG_TAG::CHAPTER_GETSTARREWARD, 0x103);
    Step(2);
    EXPECT_EQ(step->Overlay(), nullptr);
    EXPECT_NE(Find("m_btnSelect"), nullptr);

    // The chest of a city with no star opens a popup without buttons to fade in.
    step->Start();
    chapter::VChapterBox::Open(0x101, 0);
    Step(2);
    EXPECT_EQ(step->Overlay(), nullptr);
}

TEST(GuideStepWithoutLayout, LeavesNoMaskBehind) {
    test::TempPack pack;
    pack.LinkDefaultPack();
    std::filesystem::remove(pack.Path() / "ccb/guide/4_2.xml");
    test::AtHome game({.m_content = pack.Path()});
    game.AllowMissingContent();
    game.Open(VCHAPTER_OPEN_WORLDMAP, {0x10101, false});
    game.Step(30);
    GuideStep::StartStep("4_2");
    game.Step(2);
    EXPECT_EQ(game.Find("OnCombat"), nullptr);
    AddNotification(CHAPTER_STAGE_INFO_SHOW);
    game.Wait("OnCombat");
    EXPECT_EQ(Overlays().Children().size(), 0U);
}

// A player without rangers and weapons: the steps that would act for the first ranger, the first idle one or the first
// weapon open nothing and send nothing for the placeholder in its place, and end their guide there.
TEST_F(GuideSteps, WithNothingToActOnAStepOpensAndSendsNothingAndEndsItsGuide) {
    std::vector<int64_t> owned;
    for (const auto& ranger : FindModel<model::RangerManager>().GetRangerList(0, 0, 0))
        if (ranger && ranger->m_nID) owned.push_back(ranger->m_nID);
    Receive(message::MsgAckDismissRanger{.m_tRangerIDs = owned});
    Step(2);
    ASSERT_EQ(FirstRangerId(), 0);
    HoldRequests();

    std::vector<const std::vector<Params>*> acts;
    for (const NOTIFY_TAG tag : {PRACTICE_PRACTICE_UPGRADE, PRACTICE_PRACTICE_ADD, PRACTICE_PRACTICE_ADDUPGRADE,
                                 PRACTICE_PRACTICE_WAKE, SMITHY_HANDLE_OPEN, GUIDE_EQUIP})
        acts.push_back(&Record(tag));
    const std::vector<std::tuple<std::string, int32_t, std::string, bool>> cases = {
        {"3_2", 3, "3_3", false},    {"3_3", 3, "3_4", false},    {"3_4", 3, "3_5", false},
        {"4_3", 4, "4_4", false},    {"4_4", 4, "4_5", false},    {"6_2", 6, "6_3", false},
        {"13_2", 13, "13_3", false}, {"13_3", 13, "13_4", false}, {"16_2", 16, "16_3", false},
        {"16_3", 16, "16_4", false}, {"17_3", 17, "17_4", false}, {"9_3", 9, "9_4", true},
    };
    for (const auto& [name, guideId, next, goesOn] : cases) {
        SCOPED_TRACE(name);
        const auto step = StepNamed(name);
        const ReturnView* wayBack = Views().GetReturnView();
        const size_t completions = Sent<message::MsgDoCompleteGuide>().size();
        if (step->Row().m_reroute) step->Row().m_reroute(*step, "VMainMenu");
        step->Row().m_tap(*step);
        Step(2);
        for (const auto* act : acts) EXPECT_TRUE(act->empty());
        EXPECT_TRUE(Sent<message::MsgDoRefineEquipment>().empty());
        EXPECT_TRUE(Sent<message::MsgDoWake>().empty());
        EXPECT_TRUE(Sent<message::MsgDoSaveLineup>().empty());
        EXPECT_EQ(Views().GetReturnView(), wayBack) << "no way back to a screen that was not opened";
        const auto sent = Sent<message::MsgDoCompleteGuide>();
        ASSERT_EQ(sent.size(), completions + 1);
        EXPECT_EQ(sent.back().m_nGuideID, guideId);
        EXPECT_EQ(StepNamed(next)->IsWaiting(), goesOn) << next;
        StepNamed(next)->StopHearingAll();
        StepNamed(next)->RemoveOverlay();
    }
}

TEST_F(GuideSteps, TheClosingPointerFollowsEachScreenUntilItsTouchAndEndsAtTheNextChange) {
    const auto step = StepNamed("closeview");
    step->Start();
    EXPECT_EQ(step->Overlay(), nullptr) << "the main menu has no currency bar";
    for (const NOTIFY_TAG screen : {PLAYER_MAINMENU_OPEN, RANGER_LISTVIEW_OPEN}) {
        Open(screen);
        Step(30);
        ASSERT_NE(step->Overlay(), nullptr);
        EXPECT_EQ(step->Overlay()->Parent(), &CurLayer());
        EXPECT_EQ(step->Overlay()->Find("m_sprChar")->Opacity(), 0);
    }
    Tap("m_sprTouch");
    Step(2);
    EXPECT_EQ(Screen(), "VRangerList");
    EXPECT_EQ(step->Overlay(), nullptr);
    EXPECT_TRUE(step->IsWaiting());
    Open(PLAYER_MAINMENU_OPEN);
    Step(5);
    EXPECT_FALSE(step->IsWaiting());
    EXPECT_EQ(step->Overlay(), nullptr);
}

// A highlight that never found its control, and a call that the screen lacks, are slips that fail a test; a highlight
// that waits through a change of screen for its control is not.
TEST_F(GuideSteps, AHighlightThatNeverFoundItsControlAndACallThatTheScreenLacksAreSlips) {
    const auto step = StepNamed("2_2");
    Open(RANGER_LISTVIEW_OPEN);
    Step(30);
    step->Trigger();
    Step(30);
    Reopen();
    Step(30);
    step->RemoveOverlay();
    EXPECT_THAT(TakeGuideSlips(), testing::IsEmpty());

    Open(RANGER_LISTVIEW_OPEN);
    Step(30);
    step->Trigger();
    Step(30);
    step->RemoveOverlay();
    EXPECT_FALSE(CallOnScreen("OnBattle"));
    EXPECT_THAT(TakeGuideSlips(),
                testing::ElementsAre("2_2 took its overlay away before it found m_btnBattle on VRangerList",
                                     "VRangerList has no callback OnBattle"));
}

// A highlight whose control has left the scene is a slip, noticed while it is still up; one whose control is only
// hidden a while is not. A highlight that outlasts its screen goes with the control that it found there, and its step
// lays it again as its screen comes back, reopened or later.
TEST_F(GuideSteps, AHighlightOutlastingItsControlIsASlipAndGoesWithItsScreen) {
    const auto step = StepNamed("2_2");
    step->Trigger();
    Wait("m_sprTouch");
    // Under the mask, so seen but out of reach.
    const auto battleButton = [] {
        const std::vector<NodePtr> seen = platform::FindInView(CurScene(), "m_btnBattle");
        return seen.empty() ? nullptr : seen.front();
    };
    const NodePtr control = battleButton();
    ASSERT_NE(control, nullptr);
    control->SetVisible(false);
    Step(120);
    control->SetVisible(true);
    Reopen();
    Step(60);
    ExpectOverTarget(*this, "2_2");
    EXPECT_THAT(TakeGuideSlips(), testing::IsEmpty());

    Open(RANGER_LISTVIEW_OPEN);
    Step(30);
    EXPECT_EQ(step->Overlay(), nullptr);
    EXPECT_TRUE(step->IsWaiting());
    Reopen();
    Step(60);
    ExpectOverTarget(*this, "2_2");

    base::Require(battleButton(), "the battle button").RemoveFromParent();
    Step(60);
    EXPECT_NE(step->Overlay(), nullptr);
    EXPECT_THAT(TakeGuideSlips(),
                testing::ElementsAre("2_2 kept its overlay after m_btnBattle left the scene, on VMainMenu"));
    step->RemoveOverlay();
    step->StopHearingAll();
    EXPECT_THAT(TakeGuideSlips(), testing::IsEmpty()) << "once an overlay";
}

using Highlights = GuideSteps;

TEST_F(Highlights, LieOverTheControlsThatTheScreensName) {
    const int64_t ranger = FirstRangerId();
    const std::vector<std::tuple<std::string, NOTIFY_TAG, Params>> cases = {
        {"2_2", PLAYER_MAINMENU_OPEN, {}},
        {"2_3", VCHAPTER_OPEN_WORLDMAP, {0x10101, true}},
        {"4_2", VCHAPTER_OPEN_WORLDMAP, {0x10101, true}},
        {"3_1", VCHAPTER_OPEN_WORLDMAP, {0x10101, false}},
        {"3_2", RANGER_LISTVIEW_OPEN, {}},
        {"3_3", PRACTICE_PRACTICE_UPGRADE, {ranger}},
        {"3_4", PRACTICE_PRACTICE_UPGRADE, {ranger}},
        {"5_1", VCHAPTER_OPEN_WORLDMAP, {0x10101, false}},
        {"6_1", VCHAPTER_OPEN_WORLDMAP, {0x10101, false}},
        {"6_2", RANGER_LISTVIEW_OPEN, {}},
        {"6_3", PRACTICE_PRACTICE_WAKE, {ranger}},
    };
    ExpectHighlightsOnTarget(*this, cases);
}

// The opening's spare prompt, in the scripted battle; the battle hint, in a battle fought by hand; and the main menu's
// two pointers at the mail and the rewards.
TEST_F(Highlights, OfTheSparePromptTheBattleHintAndTheMainMenusPointersLieOverTheirControls) {
    const auto waitingThings = StepNamed("102_1");
    waitingThings->Trigger();
    Step(30);
    ExpectPointerOver(*waitingThings, "m_sprPointer1", "m_btnMail");
    ExpectPointerOver(*waitingThings, "m_sprPointer2", "m_btnReward");
    waitingThings->RemoveOverlay();

    const auto hint = StepNamed("101_1");
    hint->Start();
    Open(VCHAPTER_OPEN_WORLDMAP, {0x10101, true});
    Wait("OnCombat");
    Tap("OnCombat");
    WaitUntil([&] { return hint->Overlay() != nullptr; }, "the battle hint");
    Step(30);
    ExpectPointerOver(*hint, "m_sprPointer", TargetOf("101_1"));
    hint->RemoveOverlay();
    hint->StopHearingAll();

    Reopen();
    Step(30);
    GuideStep::StartStep("1_2");
    const auto prompt = StepNamed("1_4");
    WaitUntil([&] { return prompt->Overlay() != nullptr; }, "the first prompt");
    Wait("m_sprTouch");
    prompt->RemoveOverlay();
    ExpectHighlightOnTarget(*this, "1_3");
}

struct Veteran : GuideSteps {
    Veteran() : GuideSteps(launch::Options{.m_profile = test::VETERAN}) {}
};

TEST_F(Veteran, MeetsNoGuide) {
    for (const auto& openType : {PLAYER_MAINMENU_OPEN, VCHAPTER_OPEN_WORLDMAP, RANGER_LISTVIEW_OPEN}) {
        Open(openType);
        Step(90);
        EXPECT_EQ(OverlayCount(), 0U);
    }
    for (const char* name : {"1_1", "2_1", "3_1", "4_1", "5_1", "6_1", "101_1"})
        EXPECT_FALSE(StepNamed(name)->IsWaiting());
}

}  // namespace
}  // namespace view::guide
