// The steps whose highlight follows a control that the player's state decides: a list's row, a ranger's page, a
// building of the town. Whatever state the player has reached, the highlight lies over its control, whole in view,
// and the tap does what the step says; or, where no such control can be shown, a word says so and its tap goes on.
#include "harness/at_home.h"
#include "message/achievement.h"
#include "message/arena.h"
#include "message/drawranger.h"
#include "message/guide.h"
#include "message/upgrade.h"
#include "view/guide/highlights.h"
#include "view/smithy/handle_view.h"
#include "view/smithy/smithy_main.h"

namespace view::guide {
namespace {

using enum NOTIFY_TAG;
using test::AtHome;

// The new player's only ranger stands in the lineup: the ranger screen of those who stand in none lists soul-shard
// entries alone.
constexpr int32_t NOT_IN_A_LINEUP = 1;
// Past the veteran's twelve rangers: the first soul-shard entry.
constexpr int32_t FIRST_SOULS_OF_VETERAN = 13;

// The ids keep the order of sending and any repeats, so ElementsAre(10) also fails when a guide is
// completed twice.
std::vector<int32_t> Completed(const AtHome& game) {
    std::vector<int32_t> ids;
    for (const auto& request : game.Sent<message::MsgDoCompleteGuide>()) ids.push_back(request.m_nGuideID);
    return ids;
}

// The achievements as the server would list them: nothing finished but what `finished` names.
void PushAchievements(AtHome& game, std::vector<int32_t> finished) {
    message::MsgAckViewAchievemen push;
    // Ten entries are sent whatever is asked for: with `finished` = {101}, 101 goes out as {101,
    // 2, 5} and the others as {id, 1, 1}. An id in `finished` that is not among the ten has no
    // effect.
    for (const int32_t id : {1, 2, 3, 4, 5, 6, 7, 101, 102, 103}) {
        const bool isFinished = std::ranges::find(finished, id) != finished.end();
        push.m_achievemen.push_back({id, isFinished ? 2 : 1, isFinished ? 5 : 1});
    }
    game.Receive(push);
}

// The rewards screen, with the achievements as the server would list them.
std::function<void(AtHome&)> RewardsWith(std::vector<int32_t> finished) {
    // The list is moved into the returned function, which has to own it: the table of states is
    // built before any set-up runs, and by then the argument is gone. PushAchievements takes its
    // list by value, so each run works on a copy.
    return [finished = std::move(finished)](AtHome& game) {
        // The push comes before the opening, so that the screen already finds the wanted
        // achievements when it is built.
        PushAchievements(game, finished);
        game.Open(ACHIEVEMENT_OPEN);
        game.Step(30);
    };
}

// Leaves the ranger screen on a list that holds no ranger of the new player's, so the step has to
// get to a page with its button by itself.
void OpenRangersOutsideTheLineup(AtHome& game) {
    game.Open(RANGER_LISTVIEW_OPEN, {NOT_IN_A_LINEUP});
}

void OpenScrolledTown(AtHome& game) {
    // The drag pulls the town 700 units to the left, and the 30 steps give it time to come to rest
    // before a guide step starts.
    game.Drag({800, 300}, {100, 300});
    game.Step(30);
}

// One row of the table: a state to set up, a step to start in it and what must come of it. Fill
// either `m_control` or `m_word`, not both: an empty `m_control` selects the word's branch, and
// with both set the word would never be checked. `m_setUp` and `m_then` have no default and are
// called without a test, so a row that left one out would throw std::bad_function_call.
struct PlayerState {
    std::string m_label;
    server::Profile m_profile;
    // Brings the player to the state and the step's screen; the step starts after it.
    std::function<void(AtHome&)> m_setUp;
    std::string m_step;
    // What the highlight lies over; none when a word stands in its place, whose text is `m_word`.
    std::string m_control;
    std::string m_word;
    // While the step's overlay is shown, before its tap.
    std::function<void(AtHome&)> m_whileShown = [](AtHome&) {};
    // What the tap has done.
    std::function<void(AtHome&)> m_then;
};

// GoogleTest finds this overload through the argument's namespace and prints the label in place of
// raw bytes. As the tests are named by index, the label is what tells which state failed.
void PrintTo(const PlayerState& state, std::ostream* out) {
    *out << state.m_label;
}

struct PlayerStates : testing::TestWithParam<PlayerState> {};

// Runs one state in a fixed order: set-up, start of the step, a look while its overlay is shown,
// the tap, then the outcome. The set-up comes first because the step is meant to meet a screen
// that is already in the given state, not to see it open.
TEST_P(PlayerStates, TheStepShowsWhatItActsOnOrAWordAndItsTapGoesOn) {
    const PlayerState& state = GetParam();
    AtHome game(launch::Options{.m_profile = state.m_profile});
    state.m_setUp(game);
    GuideStep::StartStep(state.m_step);
    game.Step(60);
    state.m_whileShown(game);
    // Without a control the word must be on show, and a tap at (480, 600) must take it away. With
    // one, Lead goes through the control; a throw from it is recorded as a failure but does not
    // end the test, so `m_then` still runs.
    if (state.m_control.empty()) {
        game.Expect(state.m_word);
        EXPECT_EQ(game.Find("m_sprPointer"), nullptr) << "no pointer at a control that is not on show";
        game.Run("tap 480 600\nstep 5");
        game.ExpectNot(state.m_word);
    } else {
        EXPECT_NO_THROW(game.Lead(state.m_control));
    }
    // Several outcomes are checked without a wait of their own, so the tap's request or screen
    // change gets its time here.
    game.Step(10);
    state.m_then(game);
}

// The name generator at the end calls the tests S0, S1 and so on, since the labels contain spaces,
// which GoogleTest does not accept in a test name. A row put in the middle therefore renames those
// after it.
INSTANTIATE_TEST_SUITE_P(
    Guide, PlayerStates,
    testing::Values(PlayerState{.m_label = "10_3 with only a daily task to claim",
                                .m_profile = test::NEW,
                                .m_setUp = RewardsWith({101}),
                                .m_step = "10_3",
                                .m_control = "m_receive",
                                .m_then =
                                    [](AtHome& game) {
                                        // 101 is the one entry pushed as finished, so the single
                                        // request has to name it; a highlight on another row would
                                        // send a different id or none.
                                        ASSERT_EQ(game.Sent<message::MsgDoReceive>().size(), 1U);
                                        EXPECT_EQ(game.Sent<message::MsgDoReceive>().front().m_nId, 101);
                                        EXPECT_THAT(Completed(game), testing::ElementsAre(10));
                                        game.Expect("达成成就，便可领取奖励");
                                    }},
                    PlayerState{.m_label = "10_3 with an achievement to claim",
                                .m_profile = test::NEW,
                                .m_setUp = RewardsWith({5, 101}),
                                .m_step = "10_3",
                                .m_control = "m_receive",
                                .m_then =
                                    [](AtHome& game) {
                                        ASSERT_EQ(game.Sent<message::MsgDoReceive>().size(), 1U);
                                        // Both 5 and 101 can be claimed here, and the achievement
                                        // goes before the daily task.
                                        EXPECT_EQ(game.Sent<message::MsgDoReceive>().front().m_nId, 5);
                                        EXPECT_THAT(Completed(game), testing::ElementsAre(10));
                                    }},
                    PlayerState{.m_label = "10_3 with nothing to claim",
                                .m_profile = test::NEW,
                                .m_setUp = RewardsWith({}),
                                .m_step = "10_3",
                                .m_word = "达成成就，便可领取奖励",
                                .m_then =
                                    [](AtHome& game) {
                                        // Having nothing to claim does not hold the guide up: 10
                                        // is completed without a MsgDoReceive, and the player
                                        // stays on the rewards screen.
                                        EXPECT_TRUE(game.Sent<message::MsgDoReceive>().empty());
                                        EXPECT_THAT(Completed(game), testing::ElementsAre(10));
                                        EXPECT_EQ(game.Screen(), "VrewardMain");
                                    }},
                    PlayerState{.m_label = "14_1 on a town scrolled to its far end",
                                .m_profile = test::NEW,
                                .m_setUp = OpenScrolledTown,
                                .m_step = "14_1",
                                .m_control = "m_building3",
                                .m_then =
                                    [](AtHome& game) {
                                        // One tap both sends the request and completes guide 14.
                                        // 11_1 below merely opens its screen, and guide 11 is
                                        // completed by 11_2.
                                        EXPECT_EQ(game.Sent<message::MsgDoInfoEnemy>().size(), 1U);
                                        EXPECT_THAT(Completed(game), testing::ElementsAre(14));
                                    }},
                    PlayerState{.m_label = "11_1 on a town scrolled to its far end",
                                .m_profile = test::NEW,
                                .m_setUp = OpenScrolledTown,
                                .m_step = "11_1",
                                .m_control = "m_building1",
                                .m_then = [](AtHome& game) { game.WaitFor("VDrawRanger"); }},
                    PlayerState{.m_label = "3_2 on the rangers outside the lineup, who are none",
                                .m_profile = test::NEW,
                                .m_setUp = OpenRangersOutsideTheLineup,
                                .m_step = "3_2",
                                .m_control = "m_btnLevelUp",
                                .m_then =
                                    [](AtHome& game) {
                                        game.WaitFor("VupgradeView");
                                        EXPECT_TRUE(StepNamed("3_3")->IsWaiting());
                                    }},
                    PlayerState{.m_label = "6_2 on the rangers outside the lineup, who are none",
                                .m_profile = test::NEW,
                                .m_setUp = OpenRangersOutsideTheLineup,
                                .m_step = "6_2",
                                .m_control = "m_btnWake",
                                .m_then = [](AtHome& game) { game.WaitFor("VWakeView"); }},
                    PlayerState{.m_label = "15_2 on a soul-shard entry",
                                .m_profile = test::VETERAN,
                                .m_setUp =
                                    [](AtHome& game) {
                                        // The empty first parameter leaves the choice of list
                                        // open, and the second picks the entry: 13, the one after
                                        // the veteran's twelve rangers, which is no ranger that
                                        // could carry a weapon.
                                        game.Open(RANGER_LISTVIEW_OPEN, {Param(), FIRST_SOULS_OF_VETERAN});
                                    },
                                .m_step = "15_2",
                                .m_control = "m_btnWeapon",
                                .m_then = [](AtHome& game) { game.WaitFor("VSmithySelectView"); }},
                    PlayerState{.m_label = "12_2 on the rangers outside the lineup, who are none",
                                .m_profile = test::NEW,
                                .m_setUp = OpenRangersOutsideTheLineup,
                                .m_step = "12_2",
                                .m_control = "m_btnWeapon",
                                // The new player has no weapon: the page says so, and the picker's step waits.
                                .m_then =
                                    [](AtHome& game) {
                                        game.Expect("你还没有这类装备");
                                        EXPECT_TRUE(StepNamed("12_3")->IsWaiting());
                                    }},
                    PlayerState{
                        .m_label = "16_2 on the smithy's armour tab",
                        .m_profile = test::VETERAN,
                        .m_setUp = [](AtHome& game) { game.Open(SMITHY_MAIN_OPEN, {smithy::VSmithyMain::ARMOUR}); },
                        .m_step = "16_2",
                        .m_control = "OnRefine:1",
                        .m_whileShown =
                            [](AtHome&) {
                                // The tab is checked before the tap, because the tap leaves this
                                // screen for the handle view and CurScreen would then no longer
                                // give the smithy's main screen. Opened on the armour tab, the
                                // step must have switched to the weapons by now.
                                EXPECT_TRUE(CurScreen<smithy::VSmithyMain>()->ShowsTab(smithy::VSmithyMain::WEAPON));
                            },
                        .m_then = [](AtHome& game) { game.WaitFor(smithy::VSmithyHandle::NAME); }},
                    // The states below were already sound.
                    PlayerState{.m_label = "17_3 with a single ranger",
                                .m_profile = test::NEW,
                                .m_setUp = [](AtHome& game) { game.Open(KUNGFU_MAIN_OPEN, {2}); },
                                .m_step = "17_3",
                                .m_control = "my_wake",
                                .m_then = [](AtHome& game) { game.WaitFor("VWakeView"); }},
                    PlayerState{.m_label = "6_3 with nothing to awaken with",
                                .m_profile = test::NEW,
                                .m_setUp = [](AtHome& game) { game.Open(PRACTICE_PRACTICE_WAKE, {FirstRangerId()}); },
                                .m_step = "6_3",
                                .m_control = "my_wake",
                                .m_then =
                                    [](AtHome& game) {
                                        // The request goes out although the player has nothing to
                                        // awaken with, and guide 6 is completed all the same, so a
                                        // player without the means is not held at this step.
                                        EXPECT_EQ(game.Sent<message::MsgDoWake>().size(), 1U);
                                        EXPECT_THAT(Completed(game), testing::ElementsAre(6));
                                    }},
                    PlayerState{.m_label = "9_2 with every ranger in the lineup",
                                .m_profile = test::NEW,
                                .m_setUp = [](AtHome& game) { game.Open(LINEUP_MAINVIEW_OPEN); },
                                .m_step = "9_2",
                                .m_control = "m_btnOpenList",
                                .m_then = [](AtHome&) { EXPECT_TRUE(StepNamed("9_3")->Overlay()); }},
                    PlayerState{.m_label = "7_2 on a first visit to the recruiting hall",
                                .m_profile = test::NEW,
                                .m_setUp = [](AtHome& game) { game.Open(DRAWRANGER_MAINVIEW_OPEN); },
                                .m_step = "7_2",
                                .m_control = "m_btnDraw1",
                                .m_then =
                                    [](AtHome& game) {
                                        // One tap sends one draw and completes guide 7. 11_2 below
                                        // does the same with the second draw button and guide 11.
                                        EXPECT_EQ(game.Sent<message::MsgDoDrawRanger>().size(), 1U);
                                        EXPECT_THAT(Completed(game), testing::ElementsAre(7));
                                    }},
                    PlayerState{.m_label = "11_2 on a first visit to the recruiting hall",
                                .m_profile = test::NEW,
                                .m_setUp = [](AtHome& game) { game.Open(DRAWRANGER_MAINVIEW_OPEN); },
                                .m_step = "11_2",
                                .m_control = "m_btnDraw2",
                                .m_then =
                                    [](AtHome& game) {
                                        EXPECT_EQ(game.Sent<message::MsgDoDrawRanger>().size(), 1U);
                                        EXPECT_THAT(Completed(game), testing::ElementsAre(11));
                                    }}),
    [](const testing::TestParamInfo<PlayerState>& info) { return "S" + std::to_string(info.index); });

// A building that the player's scrolling has left whole in view stays where the player put it.
TEST(TownStep, LeavesATownWhoseBuildingIsWholeInViewAsThePlayerScrolledIt) {
    for (const auto& [step, building] : {std::pair("11_1", "m_building1"), std::pair("14_1", "m_building3")}) {
        SCOPED_TRACE(step);
        AtHome game(launch::Options{.m_profile = test::NEW});
        const Rect home = AtHome::Named(building).WorldBox();
        // A drag of 40 units leaves both buildings whole in view, unlike the 700 units of
        // OpenScrolledTown.
        game.Drag({600, 300}, {560, 300});
        game.Step(30);
        const Rect scrolled = AtHome::Named(building).WorldBox();
        // Without this check, a drag that did nothing would leave the box unchanged and let the
        // comparison below pass for no reason.
        ASSERT_NE(scrolled, home) << "the drag scrolls the town";
        GuideStep::StartStep(step);
        game.Step(60);
        // By now the step has had 60 steps in which to move the town, so an unwanted scroll would
        // show as a different box. Lead then checks that the building can be used where the player
        // left it.
        EXPECT_EQ(AtHome::Named(building).WorldBox(), scrolled);
        EXPECT_NO_THROW(game.Lead(building));
    }
}

}  // namespace
}  // namespace view::guide
