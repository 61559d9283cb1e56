/*
 * Checks the expedition from the player's side: place rangers, reset to begin a run, then trigger
 * the points in order. A battle point needs a Trigger and then a MsgDoCombatEnd to move the step
 * on, while a chest pays and moves on within the Trigger itself. Info and Rangers read the latest
 * pushes, so the tests see the state that the client was told.
 */
#include "server/features/expedition.h"

#include "message/combat.h"

#include "server/features/rangers.h"
#include "server/features/wallet.h"
#include "server/test_player.h"

namespace server {
namespace {

using namespace message;
using rules::RESULT_TYPE;

struct StandInExpedition : testing::Test {
    StandInExpedition() : player(Profile::Veteran) {}

    ExpeditionInfo Info() const { return player.Sent<MsgAckExpeditionInfo>().info; }
    // This name hides the feature class inside the fixture, which is why the tests write
    // server::Rangers.
    std::vector<ExpeditionRanger> Rangers() const { return player.Sent<MsgAckExpeditionRanger>().rangers; }
    int32_t Trigger(int32_t point) { return player.Ask(MsgDoExpeditionTrig{.m_nPoint = point}); }
    // Puts the first two owned rangers in places 4 and 5, so the player must own at least two. A
    // failed ASSERT leaves just this helper, and the calling test goes on.
    void PlaceTwo() {
        const auto& owned = player.Get<server::Rangers>().Owned();
        ASSERT_EQ(player.Ask(MsgDoExpeditionLineup{
                      .m_tLineup = {{4, owned.begin()->first}, {5, std::next(owned.begin())->first}}}),
                  0);
    }

    test::TestPlayer player;
};

TEST_F(StandInExpedition, AtLoginEveryRangerHasARecordAtFullHealthAndNoRunHasBegun) {
    EXPECT_EQ(Info().m_nId, test::TestPlayer::ID);
    EXPECT_EQ(Info().m_nStep, 0);
    const auto& owned = player.Get<server::Rangers>().Owned();
    ASSERT_EQ(Rangers().size(), owned.size());
    for (const ExpeditionRanger& ranger : Rangers())
        EXPECT_EQ(ranger.m_nHp,
                  player.Get<server::Rangers>().Describe(ranger.m_nRangerId).m_finalAttr[rules::FightAttr::MaxHP]);
    // An expeditionId of 0 means that there is no enemy yet, as no run has begun.
    EXPECT_EQ(player.Sent<MsgAckExpeditionEnemy>().expeditionId, 0);
    EXPECT_EQ(Trigger(1), 0x3D01) << "a run begins with a reset";
}

TEST_F(StandInExpedition, ARunWalksBattleThenChestAndCarriesTheWounds) {
    PlaceTwo();
    ASSERT_EQ(player.Ask(MsgDoExpeditionReset{}), 0);
    EXPECT_EQ(Info().m_nStep, 1);
    EXPECT_EQ(Info().m_nTodayChallengeTime, 1);
    const MsgAckExpeditionEnemy enemy = player.Sent<MsgAckExpeditionEnemy>();
    ASSERT_NE(enemy.expeditionId, 0);
    EXPECT_FALSE(enemy.enemy.m_tMonsterMap.empty());

    // The run stands at step 1, so point 2 is refused with the same code as a trigger before any
    // reset.
    EXPECT_EQ(Trigger(2), 0x3D01);
    ASSERT_EQ(Trigger(1), 0);
    EXPECT_EQ(player.Sent<MsgAckExpeditionTrig>().list.type, 1);
    // The kind of combat sits above the lowest four bits of m_nSource, so it is shifted down
    // before it is compared.
    EXPECT_EQ(player.Sent<MsgAckStartCombat>().m_start.m_fieldPolicy.m_nSource >> 4,
              static_cast<int>(rules::COMBAT_SOURCE::EXPEDITION));
    ASSERT_EQ(player.Ask(MsgDoCombatEnd{.m_nResult = RESULT_TYPE::WIN, .m_nRounds = 3}), 0);
    EXPECT_EQ(Info().m_nStep, 2);
    int wounded = 0;
    for (const ExpeditionRanger& ranger : Rangers())
        if (ranger.m_nPos > 0) {
            ++wounded;
            EXPECT_LT(ranger.m_nHp,
                      player.Get<server::Rangers>().Describe(ranger.m_nRangerId).m_finalAttr[rules::FightAttr::MaxHP]);
        }
    EXPECT_EQ(wounded, 2);

    const int64_t silver = player.Get<Wallet>().Balance(CURRENCY_TYPE::COIN);
    ASSERT_EQ(Trigger(2), 0);
    const ExpeditionTrigList chest = player.Sent<MsgAckExpeditionTrig>().list;
    EXPECT_EQ(chest.type, 2);
    EXPECT_GT(chest.coin, 0);
    EXPECT_EQ(player.Get<Wallet>().Balance(CURRENCY_TYPE::COIN), silver + chest.coin);
    EXPECT_EQ(Info().m_nStep, 3);

    player.Relogin();
    EXPECT_EQ(Info().m_nStep, 3) << "saved";
}

TEST_F(StandInExpedition, RefusesABadLineupAnEmptyOneAndAThirdRun) {
    const int64_t first = player.Get<server::Rangers>().Owned().begin()->first;
    // The three bad lineups are a place that does not exist, one ranger in two places, and a
    // ranger who is not owned.
    EXPECT_EQ(player.Ask(MsgDoExpeditionLineup{.m_tLineup = {{7, first}}}), 0x3D04);
    EXPECT_EQ(player.Ask(MsgDoExpeditionLineup{.m_tLineup = {{1, first}, {2, first}}}), 0x3D04);
    EXPECT_EQ(player.Ask(MsgDoExpeditionLineup{.m_tLineup = {{1, 424242}}}), 0x3D04);
    // An empty lineup may be saved and a run may begin with it; the refusal comes when the battle
    // is triggered.
    ASSERT_EQ(player.Ask(MsgDoExpeditionLineup{}), 0);
    ASSERT_EQ(player.Ask(MsgDoExpeditionReset{}), 0);
    EXPECT_EQ(Trigger(1), 0x3D03);

    const int32_t runs = player.Get<Wallet>().VipGrants(rules::VipFuncType::EXPEDITION) + 2;
    // One reset is already used, so the loop starts at 1. With a VIP grant of 0 the limit is 2:
    // the loop resets once more, and the next reset is refused until a day has passed.
    for (int run = 1; run < runs; ++run) ASSERT_EQ(player.Ask(MsgDoExpeditionReset{}), 0);
    EXPECT_EQ(player.Ask(MsgDoExpeditionReset{}), 0x3D02);
    player.m_now += 24 * 3600;
    EXPECT_EQ(player.Ask(MsgDoExpeditionReset{}), 0);
}

}  // namespace
}  // namespace server
