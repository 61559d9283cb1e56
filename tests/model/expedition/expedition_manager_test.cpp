/*
 * Checks the expedition's state as the player edits it and as the server pushes it. Lineup edits
 * and ranger pushes both write m_tRangerMap, from which the lineup to send is gathered. Changes
 * are announced by notifications that the tests count after stepping the game, since they are not
 * relied on to arrive within the call itself.
 */
#include "model/expedition/expedition_manager.h"

#include "harness/game.h"
#include "model/player/player_manager.h"

namespace {

using namespace message;
using namespace model;
using SAVE = ExpeditionManager::SAVE_TYPE;

struct ExpeditionManagerTest : testing::Test {
    ExpeditionManagerTest() { game.Login(); }

    int32_t PosOf(int64_t id) const { return expedition.m_tRangerMap.at(id).m_nPos; }

    test::Game game;
    ExpeditionManager& expedition = FindModel<ExpeditionManager>();
};

TEST_F(ExpeditionManagerTest, TheLineupIsEditedLocallyAndAnnouncedEachTime) {
    const auto& updates = game.Record(NOTIFY_TAG::EXPEDITION_LINEUPUPDATE);
    // Ranger 1 starts at place 5, ranger 2 at place 3, and ranger 3 has place 0, which means none.
    // Writing the map directly announces nothing, so resets do not disturb the count of updates at
    // the end.
    const auto reset = [&] { expedition.m_tRangerMap = {{1, {1, 5, 100, 1}}, {2, {2, 3, 80, 1}}, {3, {3, 0, 50, 0}}}; };

    reset();
    expedition.setSaveLineup(1, SAVE::PUT, 3);
    EXPECT_EQ(PosOf(1), 3);
    EXPECT_EQ(PosOf(2), 5) << "the two trade places";

    reset();
    expedition.setSaveLineup(3, SAVE::PUT, 3);
    EXPECT_EQ(PosOf(3), 3);
    EXPECT_EQ(PosOf(2), 0) << "the one who held it leaves for the mover's place, which was none";

    reset();
    // Ranger 2 already holds place 3. Moving the holder out first and the mover in afterwards must
    // not leave him without a place when both are the same ranger.
    expedition.setSaveLineup(2, SAVE::PUT, 3);
    EXPECT_EQ(PosOf(2), 3);

    // A ranger without a record moves nobody, so the lineup sent on leaving is not emptied.
    reset();
    expedition.setSaveLineup(99, SAVE::PUT, 3);
    EXPECT_EQ(PosOf(2), 3);
    EXPECT_FALSE(expedition.m_tRangerMap.contains(99));

    // Ranger 1 stands at 5, not at the 6 passed here: taking off goes by the ranger, and the place
    // need not match.
    expedition.setSaveLineup(1, SAVE::TAKE_OFF, 6);
    EXPECT_EQ(PosOf(1), 0);
    // The list is keyed by place and leaves out rangers at place 0, so ranger 2 at place 3 is its
    // one entry.
    const auto [lineup, count] = expedition.GteLineupList();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(lineup.at(3).m_nRangerId, 2);
    EXPECT_TRUE(expedition.IsRangerAttend(2));
    EXPECT_FALSE(expedition.IsRangerAttend(1));

    game.Step(2);
    // Five calls give five updates, including the one for ranger 99 and the one that put ranger 2
    // where he stood.
    EXPECT_EQ(updates.size(), 5u);
}

TEST_F(ExpeditionManagerTest, PushesMergeRangersAndReplaceTheRest) {
    const size_t before = expedition.m_tRangerMap.size();  // the stand-in's, one a ranger
    game.Receive(MsgAckExpeditionRanger{.rangers = {{1, 1, 10, 1}, {2, 2, 20, 1}}});
    // Ranger 2 is in both pushes: his record is replaced, so his health goes from 20 to 5, and
    // ranger 1 is kept though this push does not name him. Four records thus add three entries.
    game.Receive(MsgAckExpeditionRanger{.rangers = {{2, 0, 5, 1}, {3, 3, 30, 1}}});
    EXPECT_EQ(expedition.m_tRangerMap.size(), before + 3);
    EXPECT_EQ(expedition.m_tRangerMap.at(1).m_nHp, 10);
    EXPECT_EQ(expedition.m_tRangerMap.at(2).m_nHp, 5);

    game.Receive(MsgAckExpeditionInfo{.info = {10001, 6, 3, 9}});
    ASSERT_TRUE(expedition.m_tExpeditionInfo);
    game.Receive(MsgAckExpeditionInfo{});
    EXPECT_FALSE(expedition.m_tExpeditionInfo) << "a player id of 0 leaves it empty";
    game.Receive(MsgAckExpeditionEnemy{.expeditionId = 4, .enemy = {.m_sName = "张角"}});
    ASSERT_TRUE(expedition.m_tExpeditionEnemy);
    // A default message clears the stored enemy, as it does the info above.
    game.Receive(MsgAckExpeditionEnemy{});
    EXPECT_FALSE(expedition.m_tExpeditionEnemy);
}

TEST_F(ExpeditionManagerTest, RunsLeftHaveNoFloorAndChestsPayByFormula) {
    game.Receive(MsgAckExpeditionInfo{.info = {10001, 1, 3, 3}});
    EXPECT_EQ(expedition.getChallengeTimes(), expedition.m_tExpeditionConst.m_nFreetimes - 3);
    // Three runs against two free ones give 2 - 3 = -1, which is passed on as it is; a caller must
    // be ready for a negative count.
    EXPECT_EQ(expedition.getChallengeTimes(), -1);

    const int32_t level = FindModel<PlayerManager>().Level();
    const auto [silver, hero] = expedition.getCurrency(2);
    // Silver grows with the player's level and the stage: at level 10, stage 2 would pay 10 * 200
    // + 2 * 150 = 2300. The second figure comes straight from the stage's template, and a stage
    // without one pays nothing.
    EXPECT_EQ(silver, level * 200 + 2 * 150);
    EXPECT_EQ(hero, expedition.m_tExpeditionTmplMap.at(2).m_nHerodrop);
    EXPECT_EQ(expedition.getCurrency(99), (std::pair{0.0, 0}));
}

TEST_F(ExpeditionManagerTest, AChestReplyAnnouncesTheMapAndABattleOneLeavesAWayBack) {
    const auto& updates = game.Record(NOTIFY_TAG::EXPEDITION_STAGEUPDATE);
    game.Receive(MsgAckExpeditionTrig{.list = {.type = 1}});
    EXPECT_TRUE(updates.empty());

    game.Receive(MsgAckExpeditionTrig{.list = {.type = 2, .coin = 500, .hero = 3, .tmpl = 1001, .num = 1}});
    game.Step(2);
    // One update after the step also proves that the earlier reply, of type 1, left none waiting.
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].Count(), 0);

    // 7 is a marker that differs from the 1 a reset writes, so that both the change and, after the
    // refusal below, its absence can be seen.
    expedition.m_nPreChallengeId = 7;
    game.Receive(MsgAckExpeditionReset{});
    game.Step(2);
    EXPECT_EQ(expedition.m_nPreChallengeId, 1);
    ASSERT_EQ(updates.size(), 2u);
    // The default is true, so this holds only if the update really carries false.
    EXPECT_FALSE(updates[1].Bool(1, true));

    expedition.m_nPreChallengeId = 7;
    game.Refuse(MSG_TAG::EXPEDITION_RESET, 0x3D01);
    EXPECT_EQ(expedition.m_nPreChallengeId, 7);
}

}  // namespace
