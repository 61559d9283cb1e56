// The steps of the first chains on the screens that they lead the player through: where their highlights lie, and
// the faults of a step started twice, of a prompt in the scripted battle and of a star claim that brings nothing.
#include "harness/at_home.h"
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
    Tap("m_sprTouch");
    Step(2);
    ASSERT_EQ(answers.size(), before + 1);
    EXPECT_EQ(answers.back().Int(1), 5);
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
