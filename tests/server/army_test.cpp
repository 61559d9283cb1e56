/*
 * Checks how the server keeps lineups and rangers, partly through requests and partly by calling
 * the Rangers feature directly. Lineup changes go through Save as requests of the player; grants
 * run inside Edit, after which the messages they caused can be examined. Template 103 belongs to
 * hero 3, whose owned ranger has the id Hero(3).
 */
#include "message/kungfu.h"
#include "message/ranger.h"
#include "server/features/lineups.h"
#include "server/features/rangers.h"
#include "server/features/skills.h"
#include "server/test_player.h"

namespace server {
namespace {

using message::MSG_TAG;
using rules::FightAttr;
using enum rules::LINEUP_OPERATION;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;

constexpr int64_t Hero(int sortId) {
    // The player's id followed by three digits for the hero, so the id of hero 7 ends in 007.
    return test::TestPlayer::ID * 1000 + sortId;
}

int32_t Save(test::TestPlayer& player, int hero, rules::LINEUP_OPERATION operation, int32_t pos) {
    return player.Ask(message::MsgDoSaveLineup{.m_nRangerID = Hero(hero), .m_nOperation = operation, .m_nPos = pos});
}

// Heroes 4, 6, 2, 1 and 3 start at positions 1, 2, 4, 5 and 6. Hero 1 empties position 5, heroes 2
// and 3 trade places, hero 7 displaces hero 6 and hero 4 leaves, so four pairs remain.
TEST(Lineups, MovesSwapsAndReplacesAndKeepsTheResult) {
    test::TestPlayer player(Profile::Veteran);
    EXPECT_EQ(Save(player, 1, PUT_ON, 3), 0) << "from 5 to an empty position";
    EXPECT_EQ(Save(player, 2, PUT_ON, 6), 0) << "from 4, swapping with hero 3";
    EXPECT_EQ(Save(player, 7, PUT_ON, 2), 0) << "from the drawer, sending hero 6 off";
    EXPECT_EQ(Save(player, 4, TAKE_OFF, 1), 0);
    // Covers the last of the four requests alone: the new lineup goes out before the answer.
    EXPECT_THAT(player.SentTypes(), ElementsAre(MSG_TAG::LINEUP_PUSHLINEUP, MSG_TAG::LINEUP_SAVELINEUP));

    player.Relogin();
    EXPECT_THAT(player.Sent<message::MsgAckLineupPush>().m_tRanger,
                ElementsAre(Pair(2, Hero(7)), Pair(3, Hero(1)), Pair(4, Hero(3)), Pair(6, Hero(2))));
}

TEST(Lineups, Refusals) {
    test::TestPlayer player;
    EXPECT_EQ(Save(player, 2, PUT_ON, 2), NO_SUCH_RANGER.m_code);
    EXPECT_EQ(Save(player, 1, PUT_ON, 3), message::LINEUP_POS_CLOSED);
    // Ranger and operation are the same in both requests; the position decides the code.
    EXPECT_EQ(Save(player, 1, TAKE_OFF, 2), 0x1001);
    EXPECT_EQ(Save(player, 1, TAKE_OFF, 5), 0x1002);
}

TEST(Rangers, ANewcomerStrengthensThoseWhoseRelationsItCompletes) {
    test::TestPlayer player;
    auto& rangers = player.Get<Rangers>();
    // Raises 199 to 300, which makes the 8% exactly 24. The flat part must come before the
    // percentage: the other way round gives about 315.
    rangers.AddBonusSource([](int64_t, AttrBonus& bonus) { bonus.m_flat[FightAttr::PhysicAtk] += 101; });
    player.Edit([&] { rangers.Grant(109); });
    EXPECT_EQ(player.Sent<message::MsgAckViewRanger>().m_tRangers.size(), 1u) << "no relation joins heroes 1 and 9";

    const int32_t powerBefore = rangers.Describe(Hero(1)).m_nPower;
    player.Edit([&] { rangers.Grant(103); });
    EXPECT_THAT(player.SentTypes(),
                ElementsAre(MSG_TAG::RANGER_VIEWRANGER, MSG_TAG::LINEUP_PUSHLINEUP, MSG_TAG::KUNGFU_RANGER));
    const rules::Ranger first = player.Sent<message::MsgAckViewRanger>().m_tRangers.at(0);
    EXPECT_EQ(first.m_tActiveRel.size(), 1u);
    EXPECT_EQ(first.m_baseAttr[FightAttr::PhysicAtk], 199);
    EXPECT_EQ(first.m_finalAttr[FightAttr::PhysicAtk], 324) << "(199 + 101) + 8%";
    EXPECT_GT(first.m_nPower, powerBefore);

    EXPECT_THROW(player.Edit([&] { rangers.Grant(103); }), Refusal);
}

TEST(Rangers, ExperienceStopsAtTheLevelLimit) {
    test::TestPlayer player;
    auto& rangers = player.Get<Rangers>();
    // 45 reaches level 2 and the 5 left over are kept. The last argument is the level limit, so
    // the next 100000 stop at level 3 with its maximum experience.
    rangers.AddExp(Hero(1), 45, 3);
    EXPECT_THAT(rangers.Owned().at(Hero(1)), FieldsAre(101, 2, 5));
    rangers.AddExp(Hero(1), 100000, 3);
    EXPECT_THAT(rangers.Owned().at(Hero(1)), FieldsAre(101, 3, rangers.Templates().GetMaxExp(4, 3)));
}

}  // namespace
}  // namespace server
