/*
 * Checks lineups by type, their cached power, the open positions and the red dot that hints at a
 * free place. Ranger pushes supply the owned rangers and lineup pushes place them, so the rangers
 * must arrive first for their power to count.
 */
#include "model/lineup/lineup_manager.h"

#include "harness/game.h"
#include "model/ranger/ranger_manager.h"
#include "support/rangers.h"

namespace model {
namespace {

using enum rules::LINEUP_TYPE;
using test::LineupPush;
using test::MakeRanger;
using test::RangerPush;

TEST(LineupManager, EachTypeFollowsItsOwnPushes) {
    test::Game game;
    auto& lineups = FindModel<LineupManager>();
    const auto& updates = game.Record(NOTIFY_TAG::LINEUP_INFO_UPDATE);
    EXPECT_EQ(lineups.GetLineupPop(), 0);
    EXPECT_FALSE(lineups.IsPosOpen(5)) << "the player's record has not arrived";

    game.Receive(RangerPush({MakeRanger(1, 101, 1, 3, 100), MakeRanger(2, 102, 1, 3, 20)}));
    // Position 2 holds an id the player does not own and 3 is empty. The power is 100 from ranger
    // 1 alone, yet the headcount is 2, as 77 counts there.
    game.Receive(LineupPush({{1, 1}, {2, 77}, {3, 0}}));
    game.Receive(LineupPush({{1, 2}}, ARENA));
    game.Receive(RangerPush({MakeRanger(1, 101, 1, 3, 500)}));
    EXPECT_EQ(lineups.GetPower(), 100) << "summed when the lineup was pushed, without the unowned id";
    EXPECT_EQ(lineups.GetLineupPop(), 2);
    // Without a mask the search covers the arena lineup too, where ranger 2 stands.
    EXPECT_TRUE(lineups.IsRangerAttend(2));
    EXPECT_FALSE(lineups.IsRangerAttend(2, rules::LineupMask(NORMAL)));

    game.Refuse(MSG_TAG::LINEUP_PUSHLINEUP, 0x1001);
    EXPECT_EQ(updates.size(), 2u);
    game.Receive(LineupPush({}));
    EXPECT_EQ(lineups.GetPower(), 0);
    EXPECT_EQ(lineups.GetPower(ARENA), 20);
    EXPECT_EQ(updates.size(), 3u);
}

TEST(LineupManager, TheRedDotNeedsAnEmptyOpenPositionAndAFreeRanger) {
    test::Game game;
    game.Login();
    auto& lineups = FindModel<LineupManager>();
    const int64_t first = lineups.GetLineup().at(5);
    EXPECT_TRUE(lineups.IsPosOpen(2));
    EXPECT_FALSE(lineups.IsPosOpen(4) || lineups.IsPosOpenByLevel(7, 99));
    EXPECT_FALSE(lineups.GetIsRedDot());

    game.Receive(RangerPush({MakeRanger(2, 102), MakeRanger(3, 103)}));
    EXPECT_TRUE(lineups.GetIsRedDot());
    // The push replaces the whole lineup, so the ranger at 5 is sent again. Ranger 3 is still
    // free, but no open position is left.
    game.Receive(LineupPush({{5, first}, {2, 2}}));
    EXPECT_FALSE(lineups.GetIsRedDot()) << "the other positions are closed";
}

}  // namespace
}  // namespace model
