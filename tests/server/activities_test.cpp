/*
 * Plays a test player through the daily and limited-time activities: sign-in, free energy,
 * first-come tasks, invasions and achievements. A test sends requests with Ask, which returns 0 or
 * an error code, moves the clock through m_now, and then reads the newest pushed message or the
 * balances. Many requests depend on those before them, such as claims that need a finished task,
 * so the order of steps within a test matters. Two fixtures differ in the profile the player
 * starts with.
 */
#include "message/achievement.h"
#include "message/activity.h"
#include "message/combat.h"
#include "message/currency.h"
#include "message/item.h"
#include "server/features/achievements.h"
#include "server/features/daily_sign_in.h"
#include "server/features/first_come.h"
#include "server/features/free_energy.h"
#include "server/features/invasions.h"
#include "server/features/items.h"
#include "server/features/legion.h"
#include "server/features/player_params.h"
#include "server/features/wallet.h"
#include "server/test_player.h"

namespace server {
namespace {

using namespace message;
using testing::ElementsAre;

constexpr int64_t HOUR = 3600;
constexpr int64_t DAY = 24 * HOUR;
constexpr int32_t CREATION_TIME = 0x3000;

struct Activities : testing::Test, test::TestPlayer {
    explicit Activities(Profile profile = Profile::New) : TestPlayer(profile) {}

    // Later the same day, in China.
    void At(int64_t secondOfDay) {
        // China is eight hours ahead of UTC, so the remainder is the time since midnight there;
        // subtracting it and adding secondOfDay stays on the same Chinese day. At 05:00 UTC it is
        // 13:00 in China, so asking for 12:00 moves the clock back an hour.
        m_now = m_now - (m_now + 8 * HOUR) % DAY + secondOfDay;
        // The empty edit gives the player a chance to notice the moved clock and push its new
        // states.
        Edit([] {});
    }
    void NextDay() {
        m_now += DAY;
        Edit([] {});
    }
    int32_t Balance(CURRENCY_TYPE type) const { return Get<Wallet>().Balance(type); }
    int64_t Held(int32_t tmplId) const { return Get<Items>().Count(tmplId); }
};

struct VeteranActivities : Activities {
    VeteranActivities() : Activities(Profile::Veteran) {}
};

TEST_F(Activities, EveryActivityIsPushedBeforeTheLogin) {
    const auto types = SentTypes();
    // Gives the position of the first message of a type, or the length of the list if there is
    // none.
    const auto at = [&](MSG_TAG type) { return std::ranges::find(types, type) - types.begin(); };
    EXPECT_LT(at(MSG_TAG::PLAYERPARAMLONG_PUSH), at(MSG_TAG::SIGN_SIGNINFO));
    const std::vector order{at(MSG_TAG::SIGN_SIGNINFO),    at(MSG_TAG::ACTIVITY_FREETOKEN_PUSHSTATE),
                            at(MSG_TAG::FIRSTSERVED_INFO), at(MSG_TAG::INVADE_INFO),
                            at(MSG_TAG::ACHIEVEMENT_LIST), at(MSG_TAG::PLAYER_LOGIN)};
    EXPECT_TRUE(std::ranges::is_sorted(order));
    // As the positions are sorted, the last one lying inside the list proves that none of the
    // others is missing.
    EXPECT_LT(order.back(), std::ssize(types));
    EXPECT_EQ(Get<PlayerParams>().Long(CREATION_TIME), m_now);
    EXPECT_EQ(Sent<MsgAckSignInfo>().m_SignInfo, (rules::SignInfo{ID, 0, 0, 0}));
    EXPECT_NE(Sent<MsgAckFirstServedInfo>().firstServedInfo.status, 0);
    EXPECT_EQ(Sent<MsgAckInvadeInfo>().invadeInfo.playerId, ID);
}

TEST_F(Activities, ASignInPaysItsDayOncePerDayAndAMissedDayStartsAgain) {
    const int64_t bags = Held(1401);
    ASSERT_EQ(Ask(MsgDoSignSign{}), 0);
    EXPECT_EQ(Sent<MsgAckSignInfo>().m_SignInfo, (rules::SignInfo{ID, 1, 1, 0}));
    EXPECT_EQ(Held(1401), bags + 2);
    EXPECT_EQ(Ask(MsgDoSignSign{}), ALREADY_SIGNED.m_code);

    NextDay();
    // The new day clears the signed mark but keeps the count of 1.
    EXPECT_EQ(Sent<MsgAckSignInfo>().m_SignInfo, (rules::SignInfo{ID, 1, 0, 1}));
    ASSERT_EQ(Ask(MsgDoSignSign{}), 0);
    EXPECT_EQ(Sent<MsgAckSignInfo>().m_SignInfo.m_nTimes, 2);

    // It takes two steps to break the streak: the first day could still be signed, and the second
    // leaves it behind unsigned, so the count returns to 0.
    NextDay();
    NextDay();
    EXPECT_EQ(Sent<MsgAckSignInfo>().m_SignInfo, (rules::SignInfo{ID, 0, 0, 1}));
    Relogin();
    EXPECT_EQ(Sent<MsgAckSignInfo>().m_SignInfo.m_nHasSigned, 0);
}

TEST_F(VeteranActivities, TheVipLevelMultipliesTheSignInReward) {
    const int64_t bags = Held(1401);
    ASSERT_EQ(Ask(MsgDoSignSign{}), 0);
    // The base reward is 2 bags, doubled for this player.
    EXPECT_EQ(Held(1401), bags + 2 * 2);
}

TEST_F(Activities, FreeEnergyIsClaimedInItsSlotAndAMissedSlotIsMadeUp) {
    auto status = [this] { return Sent<MsgAckFreeEnergyPushState>().m_status; };
    At(10 * HOUR);
    EXPECT_EQ(Ask(MsgDoFreeEnergyGet{}), NO_SLOT_OPEN.m_code);
    EXPECT_EQ(Ask(MsgDoFreeEnergyGetPast{}), NOTHING_TO_MAKE_UP.m_code);
    Relogin();
    const int64_t morning = m_now;
    // The last field is when the next slot opens: at 10:00 that is noon, two hours on. After the
    // noon claim it is 18:00, and after the evening slot noon of the next day, 26 hours from this
    // morning.
    EXPECT_EQ(status(), (rules::FreeTokenStatus{0, 0, 0, morning + 2 * HOUR}));

    At(12 * HOUR);
    EXPECT_EQ(status().m_nState, FreeEnergy::NOON);
    const int32_t energy = Balance(CURRENCY_TYPE::ENERGY);
    ASSERT_EQ(Ask(MsgDoFreeEnergyGet{}), 0);
    EXPECT_EQ(status(), (rules::FreeTokenStatus{1, 0, 1, morning + 8 * HOUR}));
    EXPECT_EQ(Balance(CURRENCY_TYPE::ENERGY), energy + 50);
    EXPECT_EQ(Ask(MsgDoFreeEnergyGet{}), SLOT_CLAIMED.m_code);

    // One second past 20:00 the evening slot is closed and unclaimed, which is what makes it
    // available for making up.
    At(20 * HOUR + 1);
    EXPECT_EQ(status(), (rules::FreeTokenStatus{1, 2, 0, morning + 26 * HOUR}));
    ASSERT_EQ(Ask(MsgDoFreeEnergyGetPast{}), 0);
    EXPECT_EQ(status().m_nDuskState, FreeEnergy::RECEIVED);
    EXPECT_EQ(Ask(MsgDoFreeEnergyGetPast{}), NOTHING_TO_MAKE_UP.m_code);

    NextDay();
    // Yesterday's claim no longer counts, and today's noon slot has passed unused.
    EXPECT_EQ(status().m_nNoonState, FreeEnergy::OUTDATED);
}

TEST_F(VeteranActivities, FirstComePartsPayTheirGoldAndTheFinalRewardComesLast) {
    auto info = [this] { return Sent<MsgAckFirstServedInfo>().firstServedInfo; };
    EXPECT_EQ(info().status, FirstCome::NOTFINISH);
    EXPECT_EQ(info().partinfomap.at(1).status, FirstCome::FINISH);
    // The third condition of part 3 still differs from the two finished ones, so the claim below
    // is refused.
    EXPECT_EQ(info().partinfomap.at(3).constatmap, (std::map<int32_t, int32_t>{{1, 2}, {2, 2}, {3, 1}}));
    EXPECT_EQ(Ask(MsgDoFirstServedReward{.id = 3}), TASK_NOT_FINISHED.m_code);
    // Id 100 is the final reward, refused until the parts have been claimed; 7 is unknown and gets
    // a different error.
    EXPECT_EQ(Ask(MsgDoFirstServedReward{.id = 100}), TASK_NOT_FINISHED.m_code);
    EXPECT_EQ(Ask(MsgDoFirstServedReward{.id = 7}), NO_SUCH_TASK.m_code);

    const int32_t gold = Balance(CURRENCY_TYPE::GOLD);
    ASSERT_EQ(Ask(MsgDoFirstServedReward{.id = 1}), 0);
    EXPECT_EQ(info().partinfomap.at(1).status, FirstCome::RECEIVE);
    EXPECT_EQ(Balance(CURRENCY_TYPE::GOLD), gold + 100);
    EXPECT_EQ(Ask(MsgDoFirstServedReward{.id = 1}), TASK_CLAIMED.m_code);

    // Late, part 2 pays its part gold.
    m_now += 432000;
    // Part 3 could not be claimed before; after this sign-in it can. Claiming the three parts then
    // turns the overall status to FINISH, which opens the final reward.
    ASSERT_EQ(Ask(MsgDoSignSign{}), 0);
    ASSERT_EQ(Ask(MsgDoFirstServedReward{.id = 2}), 0);
    EXPECT_EQ(Balance(CURRENCY_TYPE::GOLD), gold + 100 + 100);
    ASSERT_EQ(Ask(MsgDoFirstServedReward{.id = 3}), 0);
    EXPECT_EQ(info().status, FirstCome::FINISH);
    const int64_t pills = Held(1004);
    ASSERT_EQ(Ask(MsgDoFirstServedReward{.id = 100}), 0);
    EXPECT_EQ(info().status, FirstCome::RECEIVE);
    EXPECT_EQ(Held(1004), pills + 2);
}

TEST_F(VeteranActivities, AnInvasionWaveIsFoughtWhenDueAndItsWinAndLossAreReportedBeforeTheEnd) {
    EXPECT_EQ(Sent<MsgAckInvadeInfo>().invadeInfo.wave, 1);
    ASSERT_EQ(Ask(MsgDoInvadeChallenge{}), 0);
    // An accepted challenge ends with the start of a battle, and the wave is not settled until the
    // battle's end is reported.
    EXPECT_EQ(SentTypes().back(), MSG_TAG::COMBAT_STARTCOMBAT);
    const int32_t coin = Balance(CURRENCY_TYPE::COIN);
    ASSERT_EQ(Ask(MsgDoCombatEnd{.m_nResult = rules::RESULT_TYPE::WIN, .m_nRounds = 5}), 0);
    const auto types = SentTypes();
    // The new wave state has to reach the client before the end of the battle does.
    EXPECT_LT(std::ranges::find(types, MSG_TAG::INVADE_INFO), std::ranges::find(types, MSG_TAG::COMBAT_ENDCOMBAT));
    const rules::InvadeInfo won = Sent<MsgAckInvadeInfo>().invadeInfo;
    // A win moves on to wave 2, raises the streak to 1 and sets the next wave 600 seconds ahead.
    EXPECT_EQ(std::tuple(won.wave, won.serialWave, won.nextChallengeTime, won.combatResult),
              std::tuple(2, 1, m_now + 600, 1));
    EXPECT_EQ(Balance(CURRENCY_TYPE::COIN), coin + 1000 + 200 + 30 * 50);

    EXPECT_EQ(Ask(MsgDoInvadeChallenge{}), WAVE_NOT_DUE.m_code);
    // At 599 seconds the wave is still refused; one more second makes it due, so the limit itself
    // is included.
    m_now += 599;
    EXPECT_EQ(Ask(MsgDoInvadeChallenge{}), WAVE_NOT_DUE.m_code);
    m_now += 1;
    ASSERT_EQ(Ask(MsgDoInvadeChallenge{}), 0);
    ASSERT_EQ(Ask(MsgDoCombatEnd{.m_nResult = rules::RESULT_TYPE::LOSE, .m_nRounds = 31}), 0);
    const rules::InvadeInfo lost = Sent<MsgAckInvadeInfo>().invadeInfo;
    // A loss keeps the wave at 2 and resets the streak to 0.
    EXPECT_EQ(std::tuple(lost.wave, lost.serialWave, lost.combatResult), std::tuple(2, 0, 2));
}

TEST_F(VeteranActivities, TheStreakRewardIsExchangedForGold) {
    // Read before the exchange, because the answer must offer something else than this.
    const int32_t offered = Sent<MsgAckInvadeInfo>().invadeInfo.serialReward;
    const int32_t gold = Balance(CURRENCY_TYPE::GOLD);
    ASSERT_EQ(Ask(MsgDoInvadeFreshReward{}), 0);
    EXPECT_NE(Sent<MsgAckInvadeFreshReward>().serialReward, offered);
    EXPECT_EQ(Balance(CURRENCY_TYPE::GOLD), gold - 20);
    // Spending the whole balance leaves less than the 20 gold of an exchange, so the next request
    // must fail.
    Edit([this] { Get<Wallet>().Spend(CURRENCY_TYPE::GOLD, Balance(CURRENCY_TYPE::GOLD)); });
    EXPECT_EQ(Ask(MsgDoInvadeFreshReward{}), NOT_ENOUGH_GOLD.m_code);
}

TEST_F(VeteranActivities, AFinishedNodePaysOnceAndADailyTaskOnceADay) {
    std::map<int32_t, int32_t> states;
    for (const rules::AchieveState& state : Sent<MsgAckViewAchievemen>().m_achievemen)
        states[state.m_nId] = state.m_nStat;
    EXPECT_EQ(states.at(4), Achievements::FINISH);
    EXPECT_EQ(states.at(101), Achievements::NORECIEVE);
    EXPECT_EQ(Ask(MsgDoReceive{.m_nId = 101}), NODE_NOT_FINISHED.m_code);
    EXPECT_EQ(Ask(MsgDoReceive{.m_nId = 999}), NO_SUCH_NODE.m_code);

    const int32_t gold = Balance(CURRENCY_TYPE::GOLD);
    ASSERT_EQ(Ask(MsgDoReceive{.m_nId = 4}), 0);
    // After a claim the list holds just the changed node, now in state 3.
    EXPECT_EQ(Sent<MsgAckViewAchievemen>().m_achievemen, (std::vector<rules::AchieveState>{{4, 3, 30}}));
    // The 300 gold is reported as a drop too and matches the balance below.
    EXPECT_THAT(Sent<MsgAckReceive>().mallDrop,
                ElementsAre(MallDrop{2, 2, 300}, MallDrop{1, 1004, 1}, MallDrop{1, 1104, 1}));
    EXPECT_EQ(Balance(CURRENCY_TYPE::GOLD), gold + 300);
    EXPECT_EQ(Ask(MsgDoReceive{.m_nId = 4}), NODE_CLAIMED.m_code);

    // Signing in finishes a daily task, which the next second tells.
    ASSERT_EQ(Ask(MsgDoSignSign{}), 0);
    Edit([] {});
    EXPECT_EQ(Sent<MsgAckViewAchievemen>().m_achievemen, (std::vector<rules::AchieveState>{{101, 2, 1}}));
    ASSERT_EQ(Ask(MsgDoReceive{.m_nId = 101}), 0);
    NextDay();
    Relogin();
    for (const rules::AchieveState& state : Sent<MsgAckViewAchievemen>().m_achievemen)
        states[state.m_nId] = state.m_nStat;
    // The day change leaves the claimed node 4 at 3 but returns the daily task 101 to 0, ready to
    // be done again.
    EXPECT_EQ(std::pair(states.at(4), states.at(101)), std::pair(3, 0));
}

}  // namespace
}  // namespace server
