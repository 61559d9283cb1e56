/*
 * Checks ranger draws as a newcomer asks for them: Draw sends one request, and the tests compare
 * its result code, the reply and the balances before and after. Free draws are tracked by player
 * parameters, a count for today and the time of the next free one, so a test moves m_now to reach
 * that time. Silver is read again before each cheap draw, because DrawnSilver adds up the results
 * of the latest reply.
 */
#include "server/features/draws.h"

#include "message/playerparam.h"
#include "rules/player/player_params.h"
#include "server/features/player_params.h"
#include "server/features/rangers.h"
#include "server/features/wallet.h"
#include "server/test_player.h"

namespace server {
namespace {

using namespace message;
using testing::Contains;
using testing::Key;

class DrawsTest : public testing::Test {
protected:
    int32_t Draw(int32_t pack, int32_t type) {
        return m_player.Ask(MsgDoDrawRanger{.m_nPackID = pack, .m_nDrawType = type});
    }
    int32_t Balance(CURRENCY_TYPE type) const { return m_player.Get<Wallet>().Balance(type); }
    const PlayerParams& Params() const { return m_player.Get<PlayerParams>(); }
    // What the draw paid out in silver, which the cheap draw's pool holds too.
    int32_t DrawnSilver() const {
        int32_t silver = 0;
        for (const DrawResult& result : m_player.Sent<MsgAckDrawRanger>().resultmap)
            if (result.droptype == 2 && result.tmplid == 1) silver += result.amount;
        return silver;
    }

    test::TestPlayer m_player;
};

TEST_F(DrawsTest, TheLoginTellsTheFreeDrawCountsAndTimes) {
    EXPECT_THAT(m_player.Sent<MsgPushPlayerParam>().m_tParamMap,
                testing::AllOf(Contains(Key(rules::DRAWRANGER_PARAM_RUNEFREEUSED)),
                               Contains(Key(rules::DRAWRANGER_PARAM_GOLDFREEUSED))));
    EXPECT_EQ(Params().Long(rules::DRAWRANGER_PARAM_RUNEFREETIME), 0) << "a newcomer's cheap draw is free at once";
    EXPECT_GT(Params().Long(rules::DRAWRANGER_PARAM_GOLDFREETIME), m_player.m_now) << "and the gold draw a day on";
}

TEST_F(DrawsTest, AFreeCheapDrawWaitsItsTimeAndThenCostsSilver) {
    int32_t silver = Balance(CURRENCY_TYPE::COIN);
    EXPECT_EQ(Draw(1, 1), 0);
    EXPECT_EQ(Balance(CURRENCY_TYPE::COIN), silver + DrawnSilver());
    EXPECT_EQ(Params().CountToday(rules::DRAWRANGER_PARAM_RUNEFREEUSED), 1);
    const int64_t next = Params().Long(rules::DRAWRANGER_PARAM_RUNEFREETIME);
    EXPECT_GT(next, m_player.m_now);
    EXPECT_EQ(m_player.Sent<MsgAckDrawRanger>().resultmap.size(), 1U);
    EXPECT_EQ(m_player.SentTypes().back(), MsgAckDrawRanger::TYPE) << "what was paid is pushed before the reply";

    silver = Balance(CURRENCY_TYPE::COIN);
    EXPECT_EQ(Draw(1, 1), 0);
    // This draw comes before the next free time, so it costs 2000. The silver among its own
    // results is added back, or a draw that pays silver would look too cheap.
    EXPECT_EQ(Balance(CURRENCY_TYPE::COIN), silver - 2000 + DrawnSilver());
    EXPECT_EQ(Params().CountToday(rules::DRAWRANGER_PARAM_RUNEFREEUSED), 1) << "a paid draw is not counted";
    // The clock lands exactly on the stored time, so the draw must be free from that second on.
    // The count then goes to 2 instead of starting over, so the wait ends within the same day.
    m_player.m_now = next;
    silver = Balance(CURRENCY_TYPE::COIN);
    EXPECT_EQ(Draw(1, 1), 0);
    EXPECT_EQ(Balance(CURRENCY_TYPE::COIN), silver + DrawnSilver()) << "free again once its time has come";
    EXPECT_EQ(Params().CountToday(rules::DRAWRANGER_PARAM_RUNEFREEUSED), 2);
}

TEST_F(DrawsTest, TenDrawsCostGoldAndBringARanger) {
    const int32_t gold = Balance(CURRENCY_TYPE::GOLD);
    EXPECT_EQ(Draw(1, 2), 0);
    EXPECT_EQ(Balance(CURRENCY_TYPE::GOLD), gold - 20) << "a newcomer's gold draw is not free yet";
    EXPECT_EQ(Draw(1, 3), 0);
    // Ten draws cost 140, less than ten times 20: 20 + 140 = 160 here, and 160 + 140 = 300 after
    // the next ten.
    EXPECT_EQ(Balance(CURRENCY_TYPE::GOLD), gold - 160);
    const auto results = m_player.Sent<MsgAckDrawRanger>().resultmap;
    ASSERT_EQ(results.size(), 10U);
    // A ranger counts in either form: droptype 5 is the ranger himself, and a param other than 0
    // names the ranger whose shards came instead.
    EXPECT_TRUE(std::ranges::any_of(results, [](const DrawResult& r) { return r.droptype == 5 || r.param != 0; }));
    EXPECT_EQ(Draw(1, 3), 0);
    EXPECT_EQ(Draw(1, 3), NOT_ENOUGH_GOLD.m_code);
    EXPECT_EQ(Balance(CURRENCY_TYPE::GOLD), gold - 300) << "a refused draw takes nothing";
}

TEST_F(DrawsTest, ARangerOwnedAlreadyComesAsHisShards) {
    EXPECT_EQ(Draw(2, 1), 0);
    EXPECT_EQ(m_player.Sent<MsgAckDrawRanger>().resultmap.at(0), (DrawResult{5, 112, 1, 0}));
    EXPECT_TRUE(m_player.Get<Rangers>().OwnsHero(12));
    EXPECT_EQ(Draw(2, 1), 0) << "the tutorial's pack costs nothing";
    // The second 112 turns into 10 of item 2012, with 112 kept in param.
    EXPECT_EQ(m_player.Sent<MsgAckDrawRanger>().resultmap.at(0), (DrawResult{1, 2012, 10, 112}));
}

TEST_F(DrawsTest, AnUnknownPackOrKindOfDrawIsRefused) {
    EXPECT_EQ(Draw(99, 1), NO_SUCH_PACK.m_code);
    // Kinds 1 to 3 exist, so 4 and 0 test both ends of the range.
    EXPECT_EQ(Draw(1, 4), NO_SUCH_DRAW.m_code);
    EXPECT_EQ(Draw(1, 0), NO_SUCH_DRAW.m_code);
}

}  // namespace
}  // namespace server
