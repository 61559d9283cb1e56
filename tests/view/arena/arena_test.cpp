/*
 * Drives the arena screen of a logged-in game from outside: server answers are pushed into the
 * models, controls are tapped by name, and the checks read the scene, the popups and the requests
 * sent. The fixture walks from the main screen into the arena, so a test starts with a loaded own
 * record and three opponents. Tests that call HoldRequests answer the requests themselves, mostly
 * with Refuse. Frames advance through Step or Run, so a push or a tap is followed by some frames
 * before the scene is read.
 */
#include "harness/at_home.h"
#include "harness/gated.h"
#include "message/combat.h"
#include "model/arena/arena_manager.h"
#include "model/core/sync_timer.h"
#include "model/guide/guide_manager.h"
#include "model/lineup/lineup_manager.h"
#include "model/ranger/ranger_manager.h"
#include "model/vip/vip_manager.h"
#include "view/arena/arena_lists.h"
#include "view/arena/arena_main.h"
#include "view/arena/handle_node.h"
#include "view/smithy/detail_info.h"

namespace {

using namespace message;
using namespace view;
using namespace view::arena;
using common::NOTIFY_TAG;

// Builds the player's own record with rank 16. The default nextStart of 0 lies in the past, so a
// record made without it carries no cooldown.
ChallengeInfo Own(int32_t left, int32_t bought, int64_t nextStart = 0) {
    return {.challengefield = 1,
            .m_nPlayerId = 10001,
            .lastchaltime = left,
            .lastchalbuytime = bought,
            .nextstarttime = nextStart,
            .rank = 16};
}

// The building is tapped as a player would, and the 30 frames after the arena's appearance let it
// settle before a test reads or taps it.
struct ArenaScreen : test::Fixture<test::AtHome> {
    ArenaScreen() : Fixture(launch::Options{.m_profile = test::VETERAN}) {
        Tap("m_building3");
        WaitFor(VArenaMain::NAME);
        Step(30);
    }

    ArenaManager& Arena() { return FindModel<ArenaManager>(); }
    // Replaces the whole own record, not single fields, so a value that a test leaves out of info
    // falls back to its default. The two frames let the screen take the change before the next
    // check.
    void Push(ChallengeInfo info) {
        Receive(MsgAckInfoChallenge{.challengeInfo = info});
        Step(2);
    }
};

TEST_F(ArenaScreen, ShowsTheOwnStandingAndTheThreeOpponents) {
    Expect("NO.16");
    for (int32_t slot = 1; slot <= 3; ++slot) Expect(fmt::format("NO.{}", Arena().GetEnemy(slot)->rank));
    EXPECT_EQ(TextOf("m_arenaTimes"), "5");

    // A slot without an opponent shows no card, and a card that the model lost hides.
    Receive(MsgAckInfoEnemy{.enemyInfoMap = {{1, {.pos = 1, .id = 0}}, {2, Arena().m_enemysInfo.at(2)}}});
    // Slot 1 holds an opponent of id 0, slot 2 a real one and slot 3 is absent from the push, so
    // one card of the three stays visible.
    Step(2);
    int shown = 0;
    CurScene().Visit([&](Node& node) {
        if (dynamic_cast<VArenaEnemyNode*>(&node) && node.IsVisible()) ++shown;
    });
    EXPECT_EQ(shown, 1);
}

// A card kept for the next opponent drops the figure of the one before when the next has no head.
TEST_F(ArenaScreen, AnOpponentWithoutAHeadShowsNoFigure) {
    // A copy, so that clearing the heads below leaves the model untouched until the push delivers
    // them.
    std::map<int32_t, EnemyInfo> enemies = Arena().m_enemysInfo;
    // Searches the scene anew at each call, so the checks after the push look at the cards as they
    // are then and not at sprites held from before.
    const auto figures = [] {
        std::vector<SpritePtr> shown;
        CurScene().Visit([&](Node& node) {
            if (dynamic_cast<VArenaEnemyNode*>(&node)) shown.push_back(node.Find<Sprite>("m_animaPos"));
        });
        return shown;
    };
    ASSERT_EQ(figures().size(), 3);
    // The figures must be there first, or their absence after the push would prove nothing.
    for (const SpritePtr& figure : figures()) ASSERT_TRUE(figure->GetPicture());

    for (auto& [slot, enemy] : enemies) enemy.headid = 0;
    Receive(MsgAckInfoEnemy{.enemyInfoMap = enemies});
    Step(2);
    for (const SpritePtr& figure : figures()) {
        EXPECT_FALSE(figure->GetPicture());
        // Clearing the picture is not enough: an animation still running on the sprite would set
        // its next frame and bring the old figure back.
        EXPECT_FALSE(figure->HasActions());
    }
}

// Two lists a frame apart: the first names a figure that is still loading, the second one that has loaded.
TEST_F(ArenaScreen, ACardShowsItsLatestOpponentWhileAnEarlierOnesFigureIsStillLoading) {
    const std::map<int32_t, EnemyInfo> later = Arena().m_enemysInfo;
    // Counts up from 1 until no stand animation is found. The earlier opponents need such a model,
    // since one already loaded would appear at once and leave nothing to overtake.
    int32_t loading = 1;  // the first model whose sheet nothing has loaded yet
    while (FindAnimation(fmt::format("{}/CombatStand", loading))) ++loading;
    std::map<int32_t, EnemyInfo> earlier = later;
    for (auto& [slot, enemy] : earlier) enemy.headid = loading;
    // Checks that the three cards show the figures of the later list. A stand is an animation, so
    // the picture may be any of its frames; the card's tag is the slot by which the opponent is
    // looked up.
    const auto showsTheLater = [&](int frame) {
        int cards = 0;
        CurScene().Visit([&](Node& node) {
            if (!dynamic_cast<VArenaEnemyNode*>(&node)) return;
            ++cards;
            const Picture shown = node.Find<Sprite>("m_animaPos")->GetPicture();
            const AnimationPtr stand = FindAnimation(fmt::format("{}/CombatStand", later.at(node.Tag()).headid));
            ASSERT_TRUE(stand);
            EXPECT_TRUE(
                std::ranges::any_of(stand->frames, [&](const Animation::Frame& one) { return one.picture == shown; }))
                << "slot " << node.Tag() << ", frame " << frame;
        });
        EXPECT_EQ(cards, 3);
    };

    Receive(MsgAckInfoEnemy{.enemyInfoMap = earlier});
    Receive(MsgAckInfoEnemy{.enemyInfoMap = later});
    // The check runs before each of ten steps, so a figure that arrives late and replaces the
    // right one for a single frame is caught too.
    for (int frame = 1; frame <= 10; ++frame) {
        showsTheLater(frame);
        Step();
    }
    // Without this the loop could pass merely because the earlier figure had not finished loading
    // within the ten frames.
    EXPECT_TRUE(FindAnimation(fmt::format("{}/CombatStand", loading))) << "the earlier figure has loaded meanwhile";
}

TEST_F(ArenaScreen, TheCooldownBoardDropsInCountsWithoutHoursAndGoes) {
    EXPECT_FALSE(Named("m_countNode").IsVisible());
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the board leaves out the hour and shows
    // 02:05.
    Push(Own(4, 0, GetServerTime() + 3725));
    EXPECT_TRUE(Named("m_countNode").IsVisible());
    EXPECT_EQ(TextOf("m_countTTF"), "02:05");
    // A start time five seconds in the past means that the cooldown is over, so the board goes
    // although the record still names a time.
    Push(Own(4, 0, GetServerTime() - 5));
    EXPECT_FALSE(Named("m_countNode").IsVisible());
}

TEST_F(ArenaScreen, WithNoChallengeLeftTheCardsOfferToBuyOrSayThereAreNone) {
    const int32_t allowed = FindModel<VipManager>().GetVipparama(rules::VipFuncType::ARENACHALLENGEBUYTIMES);
    // With at least two purchases allowed, the record below has one or more already bought, and
    // the price shown is still that of the first.
    ASSERT_GE(allowed, 2);
    // One purchase is left: allowed - (allowed - 1) = 1, which is the count that the popup shows
    // and that OnBuyMax sends.
    Push(Own(0, allowed - 1));
    Run("tap OnTapEnemy\nstep 5");
    ASSERT_TRUE(FindPopup<VArenaBuyTime>());
    EXPECT_EQ(TextOf("m_buyTime"), "1");
    EXPECT_EQ(TextOf("m_buyPrice"), "20") << "the first purchase's price";
    // Held back from here on, so the purchase stays unanswered until the test refuses it.
    HoldRequests();
    Run("tap OnBuyMax\nstep 5");
    ASSERT_EQ(Sent<MsgDoBuyChallengeTime>().size(), 1u);
    EXPECT_EQ(Sent<MsgDoBuyChallengeTime>()[0].m_nCount, 1);
    EXPECT_FALSE(FindPopup<VArenaBuyTime>());

    Refuse(MSG_TAG::ARENA_BUY_CHALLENGETIME, 0x2505);
    // Taken before the refresh is tapped. With no challenge and no purchase left, the tap gives a
    // toast and must not ask for new opponents, so the count stays the same.
    const size_t asked = Sent<MsgDoInfoEnemy>().size();
    Push(Own(0, allowed));
    Run("tap OnFresh\nstep 5\nexpect 竞技次数已用完");
    EXPECT_FALSE(FindPopup<VArenaBuyTime>());
    EXPECT_FALSE(FindPopup<VArenaHandleNode>());
    EXPECT_EQ(Sent<MsgDoInfoEnemy>().size(), asked);
}

// Walks the border cases of the price: 61 seconds have begun a second minute and cost 2, 60 and 2
// seconds cost 1. At one second or less there is no price, and the challenge goes out without a
// question.
TEST_F(ArenaScreen, ACooldownIsPaidOffAtAGoldAStartedMinuteBeforeTheChallenge) {
    HoldRequests();
    const struct {
        int64_t remaining;
        std::optional<int> price;
    } cases[] = {{61, 2}, {60, 1}, {2, 1}, {1, {}}, {-30, {}}};
    for (const auto& [remaining, price] : cases) {
        SCOPED_TRACE(remaining);
        Push(Own(3, 0, GetServerTime() + remaining));
        // Opens the popup for slot 2 directly, so that the slot remembered and the target sent can
        // be told from those of a first slot.
        VArenaHandleNode::Open(2);
        Step(2);
        // Sent keeps the requests of the earlier cases, so a case compares with the count before
        // its own tap.
        const size_t challenges = Sent<MsgDoChallengeTarget>().size();
        Run("tap m_btnChallenge\nstep 5");
        if (price) {
            Expect("加速竞技冷却");
            Expect(fmt::format("{}", *price));
            // The question about the price comes first; no challenge has gone out while it is
            // open.
            EXPECT_EQ(Sent<MsgDoChallengeTarget>().size(), challenges);
            Run("tap m_btnConfirm\nstep 5");
            // Confirming closes the popup, and the chosen slot is kept in the model, where it
            // outlives the popup.
            EXPECT_EQ(Arena().m_nIndex, 2);
            EXPECT_FALSE(FindPopup<VArenaHandleNode>());
            // Answers the held request, so that the next case starts with none pending.
            Refuse(MSG_TAG::ARENA_VIEW_SPEEDED, 0x2503);
        } else {
            ASSERT_EQ(Sent<MsgDoChallengeTarget>().size(), challenges + 1);
            EXPECT_EQ(Sent<MsgDoChallengeTarget>().back().m_nTargetId, Arena().GetEnemy(2)->id);
            // The way back to the arena is set as the challenge goes out, before its answer
            // arrives.
            EXPECT_EQ(Views().GetReturnView()->openType, NOTIFY_TAG::ARENA_MAINVIEW_OPEN);
            Refuse(MSG_TAG::ARENA_CHALLENGE_TARGET, 0x2503);
        }
        Step(200);  // the toast goes
    }
    // One request for each case with a price: 61, 60 and 2 seconds.
    EXPECT_EQ(Sent<MsgDoViewSpeeded>().size(), 3u);
}

TEST_F(ArenaScreen, ARefusedChallengeToastsKeepsItsWayBackAndLeavesTheArenaWorking) {
    HoldRequests();
    Run("tap OnTapEnemy\nwait m_btnChallenge\ntap m_btnChallenge\nstep 5");
    ASSERT_EQ(Sent<MsgDoChallengeTarget>().size(), 1u);
    Refuse(MSG_TAG::ARENA_CHALLENGE_TARGET, 0x2501);
    Run("step 5\nexpect 这名对手已经离开");
    EXPECT_EQ(Screen(), VArenaMain::NAME);
    EXPECT_EQ(Views().GetReturnView()->openType, NOTIFY_TAG::ARENA_MAINVIEW_OPEN) << "as the campaign's does";
    // The popup opens once more, so the refusal has left neither a lock on input nor a popup in
    // the way.
    Run("tap OnTapEnemy\nwait m_btnChallenge");
}

// The popup is the one used for opponents, here without its challenge part. Its power is that of
// the normal lineup, and it closes on the way to the lineup screen instead of waiting behind it.
TEST_F(ArenaScreen, TheOwnFigureShowsTheNormalLineupAndLeadsToTheLineupScreen) {
    Run("tap OnTapSelf\nwait m_btnLineup");
    EXPECT_FALSE(Named("m_challengeNode").IsVisible());
    EXPECT_EQ(TextOf("m_power"), fmt::format("{}", FindModel<LineupManager>().GetPower(rules::LINEUP_TYPE::NORMAL)));
    Run("tap m_btnLineup\nwait VLineupMain");
    EXPECT_FALSE(FindPopup<VArenaHandleNode>());
    Run("tap OnReturn\nwait VArenaMain");
}

TEST_F(ArenaScreen, AnOpponentsLineupShowsOnlyThePositionsOpenAtItsLevel) {
    // A copy with its level lowered to 1 and six rangers of level 45, more than the positions open
    // at that level, so the popup has to leave some out.
    auto enemy = Arena().m_enemysInfo.at(1);
    enemy.level = 1;
    enemy.rangerMap = {ArenaSlotValue(301, 45), ArenaSlotValue(301, 45), ArenaSlotValue(301, 45),
                       ArenaSlotValue(301, 45), ArenaSlotValue(301, 45), ArenaSlotValue(301, 45)};
    Receive(MsgAckInfoEnemy{.enemyInfoMap = {{1, enemy}}});
    Step(2);
    VArenaHandleNode::Open(1);
    Step(2);
    const auto& lineups = FindModel<LineupManager>();
    int levels = 0;
    Named("m_rangerNode").Visit([&](Node& node) {
        // Counts the level labels under the ranger node, one for each ranger shown.
        if (auto* label = dynamic_cast<Label*>(&node); label && label->Text() == "Lv45") ++levels;
    });
    int open = 0;
    for (int pos = 1; pos <= 6; ++pos) open += lineups.IsPosOpenByLevel(pos, 1) ? 1 : 0;
    // If the loaded data has no template 301, no ranger can be shown and the expected count is 0.
    EXPECT_EQ(levels, FindModel<RangerManager>().GetRangerTmpl(301) ? open : 0);
    // Guards the comparison above: were all six positions open at level 1, it could not tell a
    // filtered lineup from a full one.
    EXPECT_LT(open, 6);
}

TEST_F(ArenaScreen, TheRecordsAreMarkedSeenWhileTheOwnRecordSaysSoAndShowTheRankThatEachMoved) {
    HoldRequests();
    ChallengeInfo unseen = Own(4, 0);
    // This flag in the own record decides whether the records are reported as seen; the pushes of
    // other data below merely give the screen an occasion to look at it.
    unseen.haschange = 1;
    Push(unseen);
    EXPECT_TRUE(Named("m_cameraTips").IsVisible());
    Receive(MsgAckInfoCamera{.cameraMap = {{.cameraid = 1, .result = rules::RESULT_TYPE::WIN, .rankchange = 3},
                                           {.cameraid = 2, .result = rules::RESULT_TYPE::LOSE, .rankchange = -2},
                                           {.cameraid = 3, .result = rules::RESULT_TYPE::LOSE, .rankchange = 0}}});
    Run("tap OnOpenCamera\nwait VArenaCameraMain\nstep 5");
    EXPECT_EQ(Sent<MsgDoViewChange>().size(), 1u);
    Receive(MsgAckViewChange{});
    // The acknowledgement leaves the flag in the own record set, so the next change of data sends
    // the request a second time.
    Receive(MsgAckInfoReward{});
    Step(2);
    EXPECT_EQ(Sent<MsgDoViewChange>().size(), 2u) << "again on each change while still unseen";
    Receive(MsgAckViewChange{});
    // A new own record without the flag ends it: the reward push that follows brings no third
    // request.
    Push(Own(4, 0));
    Receive(MsgAckInfoReward{});
    Step(2);
    EXPECT_EQ(Sent<MsgDoViewChange>().size(), 2u);

    // Keyed by the order of visiting, which is just a running number. The counts below do not
    // depend on the order of the rows.
    std::map<int64_t, std::tuple<bool, bool, bool, std::string>> rows;
    CurScene().Visit([&](Node& node) {
        auto* row = dynamic_cast<VArenaCameraNode*>(&node);
        if (!row) return;
        const auto shown = [row](std::string_view name) { return row->Member<Node>(name)->IsVisible(); };
        rows[static_cast<int64_t>(rows.size())] = {shown("m_addSpr"), shown("m_reduceSpr"), shown("m_equalSpr"),
                                                   row->Member<Label>("m_rankTTF")->Text()};
    });
    int ups = 0, downs = 0, evens = 0;
    for (const auto& [key, row] : rows) {
        const auto& [up, down, even, text] = row;
        // The arrow carries the direction and the text the bare amount: 3 is an up mark with "3",
        // -2 a down mark with "2", and 0 the even mark with no text.
        if (up && text == "3") ++ups;
        if (down && text == "2") ++downs;
        if (even && text.empty()) ++evens;
    }
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(evens, 1);

    // A replay pushes no way back of its own.
    const size_t before = Sent<MsgDoCameraInfo>().size();
    Run("tap OnReplay\nstep 5");
    EXPECT_EQ(Sent<MsgDoCameraInfo>().size(), before + 1);
    // The top of the way back is still the arena, as left by opening it.
    EXPECT_EQ(Views().GetReturnView()->openType, NOTIFY_TAG::ARENA_MAINVIEW_OPEN);
}

TEST_F(ArenaScreen, ARewardInProgressShowsItsMarkAndNoClaim) {
    // The test sets up a single tier at ten wins in a row, so the names looked up below belong to
    // one row.
    Arena().m_tWinRewardMap = {{10, {10, 1001, "十连胜"}}};
    ChallengeInfo four = Own(4, 0);
    four.curserialwin = 4;
    Push(four);
    Receive(MsgAckInfoReward{});
    Run("tap OnOpenReward\nwait VArenaReward\nstep 5");
    Expect("(4/10)");
    Expect("进行中");
    EXPECT_FALSE(Named("m_receive").IsVisible());

    // More wins than the tier needs are capped in the text: 14 of 10 shows as (10/10). The claim
    // appears along with the reward's status of NOTRECEIVE in the next push.
    four.curserialwin = 14;
    Push(four);
    Receive(MsgAckInfoReward{.rewardInfoMap = {{10, {10, REWARD_TYPE::NOTRECEIVE}}}});
    Step(2);
    Expect("(10/10)");
    EXPECT_TRUE(Named("m_receive").IsVisible());

    // The item of a reached tier, no longer masked, still shows its detail.
    EXPECT_FALSE(Named("m_itemcolor").IsVisible());
    // The image's position is relative to its parent, so the parent converts it to the world point
    // at which the tap lands.
    Tap(Named("m_itemimg").Parent()->ToWorld(Named("m_itemimg").Position()));
    Step(5);
    EXPECT_TRUE(FindPopup(smithy::VSmithyDetailInfo::NAME));
}

// The second list has ranks 1, 2, 3 and 5, so it ends before the gap at 4 with three rows. The
// first would give two, and both together would give two popups.
TEST_F(ArenaScreen, ASecondRankListReplacesTheFirstAndEndsAtItsFirstGap) {
    const auto entry = [](int32_t rank) { return EnemyInfo{.id = 100 + rank, .name = "某", .rank = rank, .level = 9}; };
    Receive(MsgAckRequireRank{.rankMap = {{1, entry(1)}, {2, entry(2)}, {4, entry(4)}}});
    Step(2);
    Receive(MsgAckRequireRank{.rankMap = {{1, entry(1)}, {2, entry(2)}, {3, entry(3)}, {5, entry(5)}}});
    Step(2);
    int popups = 0;
    int rows = 0;
    CurScene().Visit([&](Node& node) {
        if (dynamic_cast<VArenaRankMain*>(&node)) ++popups;
        if (dynamic_cast<VArenaRankNode*>(&node)) ++rows;
    });
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(rows, 3);
    Expect("冠");
    Run("tap OnClose\nstep 5");
    // Closing once leaves no rank list, which shows that the first was removed and not merely
    // covered.
    EXPECT_FALSE(FindPopup<VArenaRankMain>());
}

// Stands outside the fixture, whose constructor walks into an open arena before the test body
// runs.
TEST(ArenaLocked, ALockedArenaToastsAndTheCurrentScreenStays) {
    test::ExpectShutUntilItsGuide(common::MGR_TAG::ARENA, NOTIFY_TAG::ARENA_MAINVIEW_OPEN);
}

}  // namespace
