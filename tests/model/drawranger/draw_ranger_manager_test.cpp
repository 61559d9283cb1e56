/*
 * Plays the server and the result screen around the manager to check what a draw shows and when a
 * free draw is announced. The manager turns one answer into a chain of calls on the presenter:
 * each ranger of a larger draw alone, then the whole result, with a callback that leads from one
 * step to the next. Pack, type and price come from the request, as the answer given here holds
 * results alone. Free draws run apart from this, on times pushed as player parameters.
 */
#include "model/drawranger/draw_ranger_manager.h"

#include "harness/game.h"
#include "message/playerparam.h"
#include "model/core/sync_timer.h"

namespace model {
namespace {

using testing::ElementsAre;

struct Shown {
    std::vector<DrawResult> m_results;
    bool m_hasNext = false;
    int32_t m_pack = 0;
    int32_t m_type = 0;
    int32_t m_price = 0;
};

// Stands in for the result screen. It keeps what each call showed and the latest callback, so that
// a test makes the player's tap by calling m_next.
class RecordedResults final : public DrawRangerPresenter {
public:
    void ShowDrawResult(const std::vector<DrawResult>& results, int32_t packId, int32_t drawType,
                        std::function<void()> next, int32_t price) override {
        // The callback is compared with null before it is moved into m_next, since a moved-from
        // std::function has no specified content.
        m_shown.push_back({results, next != nullptr, packId, drawType, price});
        m_next = std::move(next);
    }

    std::vector<Shown> m_shown;
    std::function<void()> m_next;
};

// The first value of DOUBLE is the same as that of PILLS, yet it is revealed like RANGER: its last
// value, 112, names the ranger behind the shards, where PILLS has 0.
const DrawResult RANGER{5, 111, 1, 0};
const DrawResult DOUBLE{1, 2012, 10, 112};  // a ranger owned already, as his shards
const DrawResult PILLS{1, 1001, 2, 0};
const DrawResult SILVER{2, 1, 3000, 0};

class DrawRangerManagerTest : public testing::Test {
protected:
    DrawRangerManagerTest() {
        m_game.Login();
        Registry::Instance().Plug<DrawRangerPresenter>(m_results);
        // Comes after the login, which needs its own requests answered; from here on the tests
        // give the answers.
        m_game.HoldRequests();
    }

    void Answer(std::vector<DrawResult> results) {
        m_game.Receive(message::MsgAckDrawRanger{.resultmap = std::move(results)});
    }

    // The gold draw stays far off, so that only the cheap one falls due.
    void PushTimes(int64_t runeIn, int64_t goldIn = 100000) {
        // The parameters hold points in server time, not durations, so a negative offset is a time
        // already gone by.
        message::MsgPushPlayerParam push{
            .m_tParamMap = {{rules::DRAWRANGER_PARAM_RUNEFREETIME, GetServerTime() + runeIn},
                            {rules::DRAWRANGER_PARAM_GOLDFREETIME, GetServerTime() + goldIn}}};
        push.m_nType = MSG_TAG::PLAYERPARAMLONG_PUSH;
        m_game.Receive(push);
    }

    // The game is declared first because members are built in order, and FindModel needs the
    // running game's models.
    test::Game m_game;
    DrawRangerManager& m_draws = FindModel<DrawRangerManager>();
    std::shared_ptr<RecordedResults> m_results = std::make_shared<RecordedResults>();
};

TEST_F(DrawRangerManagerTest, TenDrawsRevealEachRangerOneTapAtATimeAndThenTheGrid) {
    const auto& updates = m_game.Record(NOTIFY_TAG::DRAWRANGER_DRAW_UPDATE);
    m_draws.DrawRanger(1, 3, 140);
    ASSERT_EQ(m_game.Sent<message::MsgDoDrawRanger>().size(), 1U);
    EXPECT_EQ(m_game.Sent<message::MsgDoDrawRanger>().at(0).m_nDrawType, 3);

    const std::vector<DrawResult> ten{PILLS, RANGER, SILVER, PILLS, DOUBLE, PILLS, PILLS, RANGER, SILVER, PILLS};
    Answer(ten);
    EXPECT_EQ(updates.size(), 1U);
    // Three of the ten results are rangers and come in the order of the answer. RANGER is revealed
    // twice, as repeats are not merged, and each step offers a next one. With the full grid that
    // makes 3 + 1 = 4 calls.
    for (const DrawResult& ranger : {RANGER, DOUBLE, RANGER}) {
        ASSERT_FALSE(m_results->m_shown.empty());
        EXPECT_THAT(m_results->m_shown.back().m_results, ElementsAre(ranger));
        EXPECT_TRUE(m_results->m_shown.back().m_hasNext);
        m_results->m_next();
    }
    EXPECT_EQ(m_results->m_shown.back().m_results, ten);
    EXPECT_FALSE(m_results->m_shown.back().m_hasNext);
    EXPECT_EQ(m_results->m_shown.size(), 4U);
    EXPECT_EQ(m_results->m_shown.back().m_price, 140) << "every step keeps the draw that was sent";
}

TEST_F(DrawRangerManagerTest, WithoutARangerTheResultShowsAtOnce) {
    m_draws.DrawRanger(1, 3, 140);
    Answer({PILLS, SILVER, PILLS});
    ASSERT_EQ(m_results->m_shown.size(), 1U);
    EXPECT_EQ(m_results->m_shown.at(0).m_results.size(), 3U);
    EXPECT_FALSE(m_results->m_shown.at(0).m_hasNext);

    m_draws.DrawRanger(1, 1, 0);
    Answer({RANGER});
    EXPECT_FALSE(m_results->m_shown.back().m_hasNext) << "a single draw has no next step";
    EXPECT_EQ(m_results->m_shown.back().m_type, 1);

    // Neither an empty answer nor a refused draw reaches the presenter, so the count stays at the
    // two draws shown above.
    Answer({});
    EXPECT_EQ(m_results->m_shown.size(), 2U);
    m_game.Refuse(MSG_TAG::DRAWRANGER_DRAW_BEGIN, 0x1902);
    EXPECT_EQ(m_results->m_shown.size(), 2U);
}

TEST_F(DrawRangerManagerTest, PacksGoInIdOrderAndTheLastInTheFileIsTheGuidesOwn) {
    EXPECT_EQ(m_draws.GetFirstPackId(), 1);
    EXPECT_EQ(m_draws.m_nLastTmplId, 2);
    // With two packs the neighbours wrap round at both ends: after 2 comes 1, and before 1 comes
    // 2.
    EXPECT_EQ(m_draws.GetNextPackId(1), 2);
    EXPECT_EQ(m_draws.GetNextPackId(2), 1);
    EXPECT_EQ(m_draws.GetPrePackId(1), 2);
    EXPECT_EQ(m_draws.GetPrePackId(2), 1);
    EXPECT_EQ(m_draws.GetPriceTTF(1, 3), 140);
    // An unknown pack has a price of 0 instead of failing.
    EXPECT_EQ(m_draws.GetPriceTTF(99, 1), 0);
}

TEST_F(DrawRangerManagerTest, AFreeDrawThatFallsDueRaisesTheRedDotOnce) {
    const auto& dots = m_game.Record(NOTIFY_TAG::MAIL_MAIN_REDDOT);
    // The time lies two seconds ahead: the first 120 steps stay silent, the next 120 raise one
    // dot, and 600 more add none, so a draw that stays due is not announced again.
    PushTimes(2);
    m_game.Step(120);
    EXPECT_TRUE(dots.empty()) << "due only once its time has passed";
    m_game.Step(120);
    EXPECT_EQ(dots.size(), 1U);
    m_game.Step(600);
    EXPECT_EQ(dots.size(), 1U);

    // The second push overrides the first while its countdown still runs. If the old 30 seconds
    // were kept, the second dot would not come within these 90 steps.
    PushTimes(30);
    PushTimes(-5);  // a time gone by ends the running tick on its next second
    m_game.Step(90);
    EXPECT_EQ(dots.size(), 2U);
}

}  // namespace
}  // namespace model
