/*
 * Drives the activities hub and its sign-in, free energy, first-come and invasion managers with
 * hand-made server messages, then checks the counts, announcements and reward popups that result.
 * The fixture first raises the player to level 30, because a count also depends on whether its
 * activity is shown at that level. Pushes replace the state a manager holds, while claim replies
 * pay out from the state held at that moment. The invasion tests work on the manager owned by
 * ActivitypointsManager, which is a different object from the hub's own.
 */
#include "harness/game.h"
#include "model/activity/activity_manager.h"
#include "model/activity/first_served_manager.h"
#include "model/activity/free_token_manager.h"
#include "model/activity/sign_manager.h"
#include "model/activitypoints/activitypoints_manager.h"
#include "model/core/sync_timer.h"
#include "model/player/player_manager.h"
#include "model/player/player_param_manager.h"
#include "rules/item/item_tmpl.h"
#include "view/core/view_manager.h"

namespace model {
namespace {

using namespace message;
using Type = ActivityManager::ACTIVITY_TYPE;

struct ActivityModels : test::Fixture<test::Game> {
    ActivityManager& m_hub = FindModel<ActivityManager>();

    ActivityModels() {
        HoldRequests();
        Step(2);
        Receive(MsgAckPlayerBriefInfo{.m_BriefInfo = {.m_nLevel = 30}});
    }

    void PushFirstServed(const rules::FirstServedInfo& info) {
        Receive(MsgAckFirstServedInfo{.firstServedInfo = info});
    }
    static rules::FirstServedPartInfo Part(int32_t id, int32_t status) { return {id, status, {}}; }
};

TEST_F(ActivityModels, TheOverallCountCountsActivitiesNotThings) {
    EXPECT_EQ(m_hub.GetInfoNum(), 0);
    // Two parts have status 2 and the whole is FINISH, which makes 2 + 1 = 3 things to claim. The
    // overall count below still rises by only one for this activity.
    PushFirstServed({FirstServedManager::FINISH, {{1, Part(1, 2)}, {2, Part(2, 2)}, {3, Part(3, 1)}}});
    EXPECT_EQ(m_hub.GetInfoNum(Type::FIRSTSERVED), 3);
    EXPECT_EQ(m_hub.GetInfoNum(), 1);
    Receive(MsgAckSignInfo{.m_SignInfo = {9, 1, 0, 0}});
    EXPECT_EQ(m_hub.GetInfoNum(), 2);
    // These types have nothing pending here and must answer 0 rather than fall through to another
    // activity's count.
    for (const int32_t type : {0, 6, 4, 5}) EXPECT_EQ(m_hub.GetInfoNum(type), 0);
}

TEST_F(ActivityModels, APendingSignInCountsOnlyWhileItsActivityIsShownToThePlayer) {
    Receive(MsgAckSignInfo{.m_SignInfo = {9, 2, 0, 0}});
    EXPECT_EQ(m_hub.Sign().GetInfoNum(), 1);
    // At level 0 the sign-in is hidden, so the same pending record counts for nothing. The level
    // goes back to 30 afterwards so that the empty record alone explains the last zero.
    Receive(MsgAckPlayerBriefInfo{.m_BriefInfo = {.m_nLevel = 0}});
    EXPECT_EQ(m_hub.Sign().GetInfoNum(), 0);
    Receive(MsgAckPlayerBriefInfo{.m_BriefInfo = {.m_nLevel = 30}});
    // An empty record is nothing to sign.
    Receive(MsgAckSignInfo{});
    EXPECT_EQ(m_hub.Sign().m_SignInfo, rules::SignInfo{});
    EXPECT_EQ(m_hub.Sign().GetInfoNum(), 0);
}

TEST_F(ActivityModels, ASignInPopsTheRewardOfTheCountHeldWhenTheReplyComes) {
    const auto& exchanges = Record(NOTIFY_TAG::SIGN_EXC);
    const auto& updates = Record(NOTIFY_TAG::SIGN_UPDATE);
    // The popup is worked out from this record when the reply arrives, so the record must be
    // pushed first. This one ends in SIGN_EXC without SIGN_UPDATE; the later record, which has no
    // reward, ends in SIGN_UPDATE.
    Receive(MsgAckSignInfo{.m_SignInfo = {9, 2, 1, 0}});
    Receive(MsgAckSignSign{});
    Step();
    const SignManager::PopTxt& popped = m_hub.Sign().m_sPopTxt;
    EXPECT_EQ(std::tuple(popped.m_sName, popped.m_nNum, popped.m_nId), std::tuple("行气散", 3, 1001));
    EXPECT_EQ(exchanges.size(), 1U);
    EXPECT_TRUE(updates.empty());

    // A day without a reward pops nothing of value.
    Receive(MsgAckSignInfo{.m_SignInfo = {9, 6, 0, 1}});
    Receive(MsgAckSignSign{});
    Step();
    // The name is left out on purpose: only a zero amount and a zero id mark the empty reward, and
    // they also show that the earlier 3 of item 1001 were overwritten.
    EXPECT_EQ(std::tuple(m_hub.Sign().m_sPopTxt.m_nNum, m_hub.Sign().m_sPopTxt.m_nId), std::tuple(0, 0));
    EXPECT_EQ(updates.size(), 1U);
    Refuse(MSG_TAG::SIGN_SIGN, 0x3A01);
    Step(5);
    Expect("今日已经签到过了");
}

TEST_F(ActivityModels, FreeEnergyCountsAnOpenSlotOrOneToMakeUp) {
    using M = FreeTokenManager;
    EXPECT_EQ(m_hub.FreeToken().GetInfoNum(), 0);
    // Period, noon and dusk; every VIP level of the pack may make up.
    const std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> cases = {
        {M::NOON, M::NOT_RECEIVE, M::NOT_RECEIVE, 1}, {M::NOON, M::RECEIVED, M::NOT_RECEIVE, 0},
        {M::DUSK, M::OUTDATED, M::NOT_RECEIVE, 1},    {M::DUSK, M::RECEIVED, M::RECEIVED, 0},
        {M::NONE, M::RECEIVED, M::OUTDATED, 1},       {M::NONE, M::NOT_RECEIVE, M::NOT_RECEIVE, 0},
        {M::NOON, M::RECEIVED, M::OUTDATED, 1},
    };
    for (const auto& [period, noon, dusk, count] : cases) {
        // The message takes noon and dusk before the period, unlike the tuples above, which begin
        // with the period.
        Receive(MsgAckFreeEnergyPushState{.m_status = {noon, dusk, period, 0}});
        EXPECT_EQ(m_hub.FreeToken().GetInfoNum(), count) << period << noon << dusk;
    }
}

TEST_F(ActivityModels, AClaimedSlotPopsItsEnergyBeforeTheStateComes) {
    const auto& updates = Record(NOTIFY_TAG::ACTIVITY_FREETOKEN_UPDATE);
    Receive(MsgAckFreeEnergyPushState{.m_status = {0, 0, 1, 0}});
    Step();
    EXPECT_EQ(updates.size(), 1U);
    // The reply is a bare acknowledgement with only its type set, so the amount shown has to come
    // from what the client already holds.
    message::AckMsgBase reply;
    reply.m_nType = MSG_TAG::ACTIVITY_FREETOKEN_GET;
    Receive(reply);
    Step(30);
    Expect("军令：*50");
}

TEST_F(ActivityModels, AFirstComePushRebuildsTheCountsAndTheFirstFinishedCard) {
    FirstServedManager& first = m_hub.FirstServed();
    // Parts 5 and 7 have status 2, so two are claimable out of three. The page is the position of
    // the first of them, which is 2, and not its id 5.
    PushFirstServed({FirstServedManager::NOTFINISH, {{2, Part(2, 1)}, {5, Part(5, 2)}, {7, Part(7, 2)}}});
    EXPECT_EQ(std::tuple(first.m_nHasChange, first.m_nTaskLength, first.m_nCurPage), std::tuple(2, 3, 2));
    // An empty push resets the counts, and the page falls back to 1, never to 0. An empty record
    // does not count as over either.
    PushFirstServed({});
    EXPECT_EQ(std::tuple(first.m_nHasChange, first.m_nTaskLength, first.m_nCurPage), std::tuple(0, 0, 1));
    EXPECT_FALSE(first.IsOver());
    PushFirstServed({FirstServedManager::RECEIVE, {{1, Part(1, 3)}}});
    EXPECT_TRUE(first.IsOver());
}

TEST_F(ActivityModels, APartPaysItsFullGoldOnlyWhileItsTimeLasts) {
    FirstServedManager& first = m_hub.FirstServed();
    // The parameter is set 259200 seconds back, which is three days, so part 1 has no time left
    // and pays 50 gold instead of its full amount.
    MsgPushPlayerParam creation{.m_tParamMap = {{0x3000, GetServerTime() - 259200}}};
    creation.m_nType = MSG_TAG::PLAYERPARAMLONG_PUSH;
    Receive(creation);
    EXPECT_EQ(first.RemainingTime(first.m_tFirstServedTmpl.partmap.at(1)), 0);
    // The reply carries no id, so the manager has to remember which part was claimed. A successful
    // reply then clears m_nRewardid.
    first.Claim(1);
    Receive(MsgAckFirstServedReward{});
    Step(30);
    Expect("元宝*50");
    EXPECT_EQ(first.m_nRewardid, 0);
}

TEST_F(ActivityModels, TheFinalRewardPopsInPopupsOfThreeAndAFailedClaimKeepsItsId) {
    FirstServedManager& first = m_hub.FirstServed();
    const auto& updates = Record(NOTIFY_TAG::FIRSTSERVED_UPDATEINFO);
    first.Claim(100);
    Refuse(MSG_TAG::FIRSTSERVED_REWARD, 0x3302);
    // The id outlives the refusal, which is why the bare reply below can still pay the final
    // reward without a second claim.
    EXPECT_EQ(first.m_nRewardid, 100);
    Receive(MsgAckFirstServedReward{});
    Step();
    EXPECT_EQ(updates.size(), 1U);
    Step(20);
    Expect("九转金丹*2");
    ExpectNot("珍宝箱*1");
}

// Shadows nothing in the base: m_hub still reaches the hub's invasion manager, while m_invade is
// the one whose tick and counts are tested. PushWave fills in fixed values for the fields that do
// not matter here.
struct Invasions : ActivityModels {
    InvadeManager& m_invade = FindModel<ActivitypointsManager>().Invade();

    void PushWave(int32_t wave, int64_t next, int32_t result = 1) {
        Receive(MsgAckInvadeInfo{.invadeInfo = {7, wave, 1, 2, next, result}});
    }
};

TEST_F(Invasions, TheDotComesOnceTheNextChallengeIsStrictlyPastWhileWavesRemain) {
    const auto& dots = Record(NOTIFY_TAG::MAIL_MAIN_REDDOT);
    // The next challenge is one second ahead, and 60 frames make about a second. After the first
    // 60 the time is not yet strictly past, after 120 it is, and a further 120 must not announce
    // the dot again.
    PushWave(m_invade.m_Total, GetServerTime() + 1);
    Step(60);
    EXPECT_EQ(m_invade.GetInfoNum(), 0);
    Step(60);
    EXPECT_EQ(m_invade.GetInfoNum(), 1);
    EXPECT_EQ(FindModel<ActivitypointsManager>().GetInfoNum(), 1);
    Step(120);
    EXPECT_EQ(dots.size(), 1U);

    // Wave m_Total still counted as remaining above. One wave more does not, so a time already
    // past brings no dot.
    PushWave(m_invade.m_Total + 1, GetServerTime() - 5);
    Step(120);
    EXPECT_EQ(m_invade.GetInfoNum(), 0);
    // The activities hub's own invasion manager only hears the messages.
    EXPECT_EQ(m_hub.GetInfoNum(Type::INVADE), 0);
}

TEST_F(Invasions, TheTickWaitsWhileTheInvasionIsNotShownAndStopsForAnEmptyRecord) {
    // The invasion is shown from level 20. While it is hidden the tick goes on without counting,
    // so raising the level is enough and no new push is needed.
    Receive(MsgAckPlayerBriefInfo{.m_BriefInfo = {.m_nLevel = 19}});
    PushWave(1, GetServerTime() - 5);
    Step(120);
    EXPECT_EQ(m_invade.GetInfoNum(), 0);
    Receive(MsgAckPlayerBriefInfo{.m_BriefInfo = {.m_nLevel = 20}});
    Step(70);
    EXPECT_EQ(m_invade.GetInfoNum(), 1);

    Receive(MsgAckInvadeInfo{});
    // An empty record clears the count and also ends the schedule, whose id of 0 means that none
    // is running.
    EXPECT_EQ(std::pair(m_invade.GetInfoNum(), m_invade.m_nScheduleId), std::pair(0, uint64_t{0}));
}

TEST_F(Invasions, TheRewardsOfAWaveBeyondTheStreakAreThoseOfItsLastWave) {
    PushWave(12, 0);
    // 1000 + 200 wave + 50 level, with the wave held to the streak's three.
    EXPECT_EQ(m_invade.GetSilverNum(), 1000 + 3 * 200 + 30 * 50);
    // The single reward depends on the level: 1102 at level 30, 1101 at level 24, and none at
    // level 0, where callers get a null pointer.
    EXPECT_EQ(m_invade.GetSingle()->m_nID, 1102);
    Receive(MsgAckPlayerBriefInfo{.m_BriefInfo = {.m_nLevel = 24}});
    EXPECT_EQ(m_invade.GetSingle()->m_nID, 1101);
    Receive(MsgAckPlayerBriefInfo{.m_BriefInfo = {.m_nLevel = 0}});
    EXPECT_EQ(m_invade.GetSingle(), nullptr);
}

TEST_F(Invasions, AChallengeLeadsBackToTheActivityPointsAndARefusalChangesNothing) {
    PushWave(2, 0);
    m_invade.m_nPositionIndex = 1;
    // The scroll position is stored before the reply because the reply copies it into the return
    // view's parameter 2, from which the activity points view can be restored.
    FindModel<ActivitypointsManager>().m_nPosition = {-20, 0};
    Receive(MsgAckInvadeChallenge{});
    const auto* back = view::Views().GetReturnView();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->openType, NOTIFY_TAG::VIEW_VACTIVITYPOINTSMAIN);
    EXPECT_EQ(back->params.FindPoint(2), (base::Point{-20, 0}));

    Refuse(MSG_TAG::INVADE_INFO, 0x103);
    Receive(MsgAckInvadeFreshReward{.serialReward = 4});
    // The refusal keeps wave 2, and the fresh reward replaces serialReward alone.
    EXPECT_EQ(std::pair(m_invade.m_invadeInfo.wave, m_invade.m_invadeInfo.serialReward), std::pair(2, 4));
}

}  // namespace
}  // namespace model
