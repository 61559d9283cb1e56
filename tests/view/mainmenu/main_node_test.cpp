/*
 * Checks the buildings of the home screen: which are locked at which level, where each leads, and
 * how a press is told from a drag. Town supplies the level changes and the reading of a lock, and
 * the veteran's test builds its own game to reach the harbour. Presses are tested with raw
 * coordinates, since the outcome depends on the pixel touched as well as on the building's frame.
 */
#include "harness/at_home.h"
#include "message/arena.h"
#include "model/chapter/chapter_manager.h"

namespace view::mainmenu {
namespace {

using enum NOTIFY_TAG;

struct Town : test::Fixture<test::AtHome> {
    // The level is pushed first, so that the town is drawn anew from it.
    void ComeBackAtLevel(int level) {
        PushRecord([level](auto& info) { info.m_nLevel = level; });
        Reopen();
    }

    // A locked building shows its "_not" picture together with the child of tag 1. The two must
    // agree, so a mismatch fails here even if the caller's check passes.
    static bool IsDrawnLocked(int tag) {
        const auto& building = Named<Sprite>(fmt::format("m_building{}", tag));
        const bool isFaded =
            building.GetPicture().texture == LoadPicture(fmt::format("view/mainmenu/building_{}_not.png", tag)).texture;
        EXPECT_EQ(building.ChildByTag(1)->IsVisible(), isFaded);
        return isFaded;
    }
};

TEST_F(Town, TwoBuildingsOpenWithThePlayersLevel) {
    // Building 4 opens at 15 and building 2 at 20, so each is tried just below its level: 14 shows
    // the lock with "15", and 19 opens 4 but not 2.
    ComeBackAtLevel(14);
    EXPECT_TRUE(IsDrawnLocked(4));
    Expect("15");
    ExpectShut("m_building4");

    ComeBackAtLevel(19);
    EXPECT_TRUE(IsDrawnLocked(2) && !IsDrawnLocked(4));
    ExpectShut("m_building2");

    ComeBackAtLevel(20);
    EXPECT_TRUE(!IsDrawnLocked(2) && IsDrawnLocked(5) && IsDrawnLocked(6));
    ExpectLeadsTo("m_building2", VIEW_VACTIVITYPOINTSMAIN);
}

TEST(TownOfAVeteran, TheHarbourLeadsToTheFirstActivityCityIfThereIsOne) {
    test::AtHome game({.m_profile = test::VETERAN});
    // Must be a reference: the exchange empties the model's own map, and the cities are put back
    // before the second tap.
    auto& openCities = FindModel<ChapterManager>().m_tOpenCityMap;
    const auto cities = std::exchange(openCities, {});
    game.ExpectShut("m_building4", "没有可挑战的活动关卡 敬请期待");

    openCities = cities;
    game.Run("tap m_building4\nwait VChapter\nstep 60\nexpect 群英会");
    EXPECT_NE(Views().GetReturnView(), nullptr);
}

TEST_F(Town, TheArenaAsksForOpponentsAndLeavesNoSpinner) {
    ExpectLeadsTo("m_building3", ARENA_MAINVIEW_OPEN);
    EXPECT_EQ(Sent<message::MsgDoInfoEnemy>().size(), 1U);
    EXPECT_FALSE(IsWaiting());
}

TEST_F(Town, OnlySidewaysTravelMakesADragAndOnlyPaintedPixelsCount) {
    // The arena is moved under the tavern's clear top-left corner and its left wing.
    const auto strokes = std::to_array<std::tuple<Point, Point, size_t, size_t>>({
        {{208, 340}, {218, 340}, 1, 0},
        {{208, 340}, {219, 340}, 0, 0},
        {{208, 440}, {208, 290}, 1, 0},
        {{208, 340}, {208, 150}, 0, 0},
        {{100, 440}, {100, 440}, 0, 1},
        {{170, 385}, {170, 385}, 1, 0},
        {{120, 300}, {120, 440}, 0, 1},
        {{330, 495}, {330, 495}, 0, 0},
    });
    for (const auto& [from, to, taverns, arenas] : strokes) {
        Reopen();
        const NodePtr tavern = Find("m_building1");
        // Has to follow Reopen, which builds the town with the arena in its usual place.
        Named("m_building3").SetPosition(100, 430);
        const auto& recruitments = Record(DRAWRANGER_MAINVIEW_OPEN);
        const auto& fights = Record(ARENA_MAINVIEW_OPEN);
        Drag(from, to);
        Step(5);
        EXPECT_EQ(std::pair(recruitments.size(), fights.size()), std::pair(taverns, arenas)) << from.x << " " << from.y;
        // Whatever the stroke did, the tavern must be back at its normal size.
        EXPECT_EQ(tavern->ScaleX(), 1);
    }
}

TEST_F(Town, TheWalkerTurnsAtTheBridge) {
    EXPECT_TRUE(Named("m_people3right").IsShown() && !Named("m_people3left").IsShown());
    // After 420 steps the walker is near x 940, where the left-facing figure takes over.
    Step(7 * 60);
    EXPECT_NEAR(Named("m_people3").Position().x, 940, 10);
    EXPECT_TRUE(!Named("m_people3right").IsShown() && Named("m_people3left").IsShown());
}

}  // namespace
}  // namespace view::mainmenu
