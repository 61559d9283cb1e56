/*
 * Runs battles through CombatManager from the start message to the report, the reply and the
 * result screen, with a fake playback in place of the animated one. A manual battle advances with
 * the frames and is reported at its end; a computed one is reported at once and then replayed. The
 * report stays pending until it is answered or a newer battle starts, and a login sends it again
 * while it is pending. Tutorial battles use the same field but report nothing and end in a
 * callback.
 */
#include "model/combat/combat_manager.h"

#include "harness/game.h"
#include "model/combat/pregen_combat.h"
#include "support/fake_playback.h"

namespace model {
namespace {

using namespace message;
using namespace rules;

// Hands each field a fake playback and also keeps it, since the test has to step the playbacks
// itself and later reads their recorded calls.
struct FakePresenter : CombatPresenter {
    std::shared_ptr<CombatPlayback> CreatePlayback(CombatField&) override {
        return m_playbacks.emplace_back(std::make_shared<test::FakePlayback>());
    }

    std::vector<std::shared_ptr<test::FakePlayback>> m_playbacks;
};

class CombatManagerTest : public testing::Test {
protected:
    CombatManagerTest() {
        m_game.Login();
        m_game.HoldRequests();
        // The presenter must be in place before the first Push, because a starting battle asks it
        // for a playback.
        Registry::Instance().Plug<CombatPresenter>(m_presenter);
    }

    // One attacker against nobody: won in round 1.
    void Push(PLAY_TYPE type) {
        m_game.Receive(MsgAckStartCombat{
            .m_start = {{.m_nRandSeed = 1000, .m_nPlayType = type}, {{1, 1, 101, 0x10, 1, 0, {{1}}}}}});
    }

    void Step(int frames) {
        while (frames-- > 0) {
            // The playbacks move before the game does, so what they finish is seen in the same
            // frame.
            for (const auto& playback : m_presenter->m_playbacks) playback->Step();
            m_game.Step(1);
        }
    }

    size_t Reports() const { return m_game.Sent<MsgDoCombatEnd>().size(); }

    // Declared first because members are initialised in this order and m_results already calls
    // Record on the game.
    test::Game m_game;
    std::shared_ptr<FakePresenter> m_presenter = std::make_shared<FakePresenter>();
    CombatManager& m_combat = FindModel<CombatManager>();
    const std::vector<common::Params>& m_results = m_game.Record(NOTIFY_TAG::VCOMBATRESULT_OPEN);
};

TEST_F(CombatManagerTest, APlayedBattleShowsItsResultASecondAfterTheReply) {
    const auto& starts = m_game.Record(NOTIFY_TAG::VCOMBAT_START);
    m_combat.m_bAutoCombat = true;
    Push(PLAY_TYPE::MANUAL_PLAY);
    EXPECT_TRUE(m_combat.m_curField->m_bAutoCombat);
    Step(100);
    EXPECT_EQ(starts.at(0).Enum<PLAY_TYPE>(1), PLAY_TYPE::MANUAL_PLAY);
    ASSERT_EQ(Reports(), 1u);
    EXPECT_EQ(m_game.Sent<MsgDoCombatEnd>()[0].m_nResult, RESULT_TYPE::WIN);
    EXPECT_EQ(m_game.Sent<MsgDoCombatEnd>()[0].m_nRounds, 1);
    EXPECT_NE(GetRandom().Draw(1, 1 << 30), base::Random(1000).Draw(1, 1 << 30)) << "the generator is reseeded";

    m_game.Receive(MsgAckCombatEnd{.m_tRewards = {{2, 1, 0, 45}}});
    // The result comes 60 frames after the reply: 55 are too few, and 65 are enough.
    Step(55);
    EXPECT_TRUE(m_results.empty());
    Step(10);
    EXPECT_EQ(m_results.size(), 1u);
    EXPECT_EQ(m_combat.m_curField->Record().m_tRewards.at(0).m_nAmount, 45);
}

TEST_F(CombatManagerTest, AComputedBattleIsReportedOnceAndItsReplayAnnouncesThatResult) {
    Push(PLAY_TYPE::AUTO_RECORD);
    // No frame has been stepped yet, so the battle was computed and reported while the message was
    // handled. By now m_curField is the replay.
    EXPECT_EQ(Reports(), 1u);
    auto& replay = *m_combat.m_curField;
    EXPECT_EQ(replay.m_fieldStrategy.nType, PLAY_TYPE::PLAY_RECORD);
    m_game.Receive(MsgAckCombatEnd{.m_tRewards = {{2, 1, 0, 45}}});

    // Killing the only attacker makes the replay end in a loss. The screen must still announce the
    // computed win, and the replay must neither report again nor take the rewards.
    replay.Team(TEAM_TYPE::ATTACK).UnitAt(1)->m_nHP = 0;
    Step(100);
    EXPECT_EQ(replay.Record().m_nResult, RESULT_TYPE::LOSE);
    EXPECT_EQ(replay.Record().AnnouncedResult(), RESULT_TYPE::WIN);
    EXPECT_TRUE(replay.Record().m_tRewards.empty());
    EXPECT_EQ(Reports(), 1u);
    EXPECT_EQ(m_results.size(), 1u);
}

TEST_F(CombatManagerTest, AReportIsRepeatedAtEachLoginUntilItIsAnsweredOrOutdated) {
    Push(PLAY_TYPE::MANUAL_PLAY);
    Step(10);
    m_game.Receive(Ack<MSG_TAG::PLAYER_LOGIN>{});
    EXPECT_EQ(Reports(), 2u);
    m_game.Receive(MsgAckCombatEnd{});
    m_game.Receive(Ack<MSG_TAG::PLAYER_LOGIN>{});
    EXPECT_EQ(Reports(), 2u);

    Push(PLAY_TYPE::AUTO_RECORD);
    // The computed battle sends the third report. The new start makes it outdated before an answer
    // comes, so the login below does not repeat it.
    Push(PLAY_TYPE::MANUAL_PLAY);
    m_game.Receive(Ack<MSG_TAG::PLAYER_LOGIN>{});
    EXPECT_EQ(Reports(), 3u);
}

TEST_F(CombatManagerTest, ARefusedReportLeavesThroughTheReturnStack) {
    const auto& returns = m_game.Record(NOTIFY_TAG::VCOMBAT_CLOSE);
    Ui().AddReturnView(NOTIFY_TAG::VCOMBAT_CLOSE, {});
    Push(PLAY_TYPE::MANUAL_PLAY);
    Step(10);
    // The code has no text of its own, so the toast shows the number. The refusal then opens the
    // view on the return stack instead of a result.
    m_game.Refuse(MSG_TAG::COMBAT_ENDCOMBAT, 0x7FFF);
    m_game.Expect("0x7FFF");
    Step(100);
    EXPECT_EQ(returns.size(), 1u);
    EXPECT_TRUE(m_results.empty());
}

TEST_F(CombatManagerTest, ANewStartSilencesTheBattleBeforeItButARefusedOneDoesNot) {
    Push(PLAY_TYPE::MANUAL_PLAY);
    const auto first = m_combat.m_curField;
    m_game.Refuse(MSG_TAG::COMBAT_STARTCOMBAT, 0x7FFF);
    EXPECT_EQ(m_combat.m_curField, first);
    Push(PLAY_TYPE::PLAY_RECORD);
    Step(10);
    // The earlier battle never reaches round 1 although frames go by, and the replay that took its
    // place sends no report.
    EXPECT_EQ(first->m_nRound, 0);
    EXPECT_EQ(Reports(), 0u);
}

TEST_F(CombatManagerTest, TheTutorialsBattleStopsForItsAnswersAndIsWon) {
    int callbacks = 0;
    PreGenCombat::PlayCombat(99, [&] { ++callbacks; });
    // An unknown battle calls back at once, so the caller is not left waiting. The exchange resets
    // the counter for the real battle below.
    EXPECT_EQ(std::exchange(callbacks, 0), 1);

    std::deque<int> casts = {5, 2};
    common::Listener guide;
    // The battle stands still at each wait until a strategy arrives, so the guide must answer even
    // when it has no cast to give, and then it sends 0. The casts are used up in order, only at
    // waits whose first parameter is 3.
    guide.Listen(NOTIFY_TAG::VCOMBAT_ROUND_WAIT, [&] {
        const bool prompts = common::curNotifyParam().Int64(1) == 3 && !casts.empty();
        common::AddNotification(NOTIFY_TAG::VCOMBAT_SET_STRATEGY, prompts ? casts.front() : 0);
        if (prompts) casts.pop_front();
    });
    PreGenCombat::PlayCombat(1, [&] { ++callbacks; });
    // The frame limit turns a battle that hangs into a failed expectation instead of an endless
    // loop.
    for (int frame = 0; frame < 5000 && callbacks == 0; ++frame) Step(1);

    EXPECT_EQ(callbacks, 1);
    EXPECT_THAT(m_presenter->m_playbacks.at(0)->Calls("ready"), testing::ContainsRegex("\\b4\\b.*\\b2\\b"));
    EXPECT_EQ(m_combat.m_curField->Record().m_nResult, RESULT_TYPE::WIN);
    EXPECT_EQ(Reports(), 0u);
    EXPECT_TRUE(m_results.empty());
}

}  // namespace
}  // namespace model
