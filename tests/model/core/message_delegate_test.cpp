/*
 * Hands answers to a running game and checks when its spinner goes and what the server clock then
 * says. Requests are held in the fixture, so the tests decide which answer arrives and when. A
 * sent request puts up the spinner, an answer of the awaited type takes it down, and a time answer
 * also resets the clock that GetServerTime and SecondsUntil read.
 */
#include <limits>

#include "harness/game.h"
#include "message/server_time.h"
#include "model/core/sync_timer.h"
#include "support/hex.h"

namespace model {
namespace {

using message::Ack;
using message::Msg;

struct Delegate : testing::Test {
    Delegate() {
        m_game.Wait("OnChangeServer");
        m_game.HoldRequests();
    }

    test::Game m_game;
};

// The second send moves the wait from CAMERA_START to CAMERA_ROUND, so the first answer leaves the
// spinner up. The one-way CAMERA_REWARD does not take the wait over, or the CAMERA_ROUND answer
// could not end it.
TEST_F(Delegate, OneSpinnerWaitsForTheTypeSentLastEvenWithoutAHandler) {
    SendMsg(Msg<MSG_TAG::CAMERA_START>{});
    SendMsg(Msg<MSG_TAG::CAMERA_ROUND>{});
    SendOneWay(Msg<MSG_TAG::CAMERA_REWARD>{});
    m_game.Receive(Ack<MSG_TAG::CAMERA_START>{});
    EXPECT_TRUE(m_game.IsWaiting());
    m_game.Receive(Ack<MSG_TAG::CAMERA_ROUND>{});
    EXPECT_FALSE(m_game.IsWaiting());
}

TEST_F(Delegate, SpinnersAreNotCountedSoALostOneStaysLostUntilTheAwaitedType) {
    SendMsg(Msg<MSG_TAG::CAMERA_START>{});
    Ui().StopWaiting();  // as a lost connection does
    // The delegate still counts the first wait as open, so this send puts up no new spinner; it
    // only changes the awaited type. The answer to CAMERA_ROUND closes that wait, and the next
    // send shows a spinner again.
    SendMsg(Msg<MSG_TAG::CAMERA_ROUND>{});
    EXPECT_FALSE(m_game.IsWaiting());
    m_game.Receive(Ack<MSG_TAG::CAMERA_ROUND>{});
    SendMsg(Msg<MSG_TAG::CAMERA_START>{});
    SendMsg(Msg<MSG_TAG::CAMERA_START>{});
    EXPECT_TRUE(m_game.IsWaiting());
    m_game.Receive(Ack<MSG_TAG::CAMERA_START>{});
    EXPECT_FALSE(m_game.IsWaiting());
    // A second answer of the same type, with no wait left to end, does no harm.
    m_game.Receive(Ack<MSG_TAG::CAMERA_START>{});
    EXPECT_FALSE(m_game.IsWaiting());
}

TEST_F(Delegate, AMessageThatEndsEarlyEndsTheWaitAndChangesNothing) {
    SyncTimer::DoSyncTime();
    m_game.ReceiveBytes(base::NetData(test::Hex("02030000 0500000000000000 08")));
    EXPECT_FALSE(m_game.IsWaiting());
    // No complete answer has set the clock yet, so it still reads the device's own time.
    EXPECT_EQ(GetServerTime(), DeviceTime());
}

TEST_F(Delegate, TheServerClockRunsOnFromItsLastAnswer) {
    m_game.Receive(message::MsgAckServerTime{.m_nServerTime = 1'000'000});
    m_game.SkipTime(30);
    EXPECT_EQ(GetServerTime(), 1'000'030);
    // A later answer replaces the clock even when it lies far behind: 1,000,030 drops to 5.
    m_game.Receive(message::MsgAckServerTime{.m_nServerTime = 5});
    EXPECT_EQ(GetServerTime(), 5);
}

// A time beyond any real one, sent as the clock or as a time to count down to, is bounded: the seconds between the two
// are a figure, and the arithmetic of a countdown on them cannot overflow.
TEST_F(Delegate, TheSecondsToASentTimeAreAFigureWhateverTheServerSent) {
    // Both times are held within -2^53 and 2^53 before they are subtracted. For a clock at the
    // highest int64 and a sent time at the lowest, that gives -2^53 - 2^53 = -2^54, where the raw
    // subtraction would overflow. A time gone by stays negative, as in 999,000 - 1,000,000 =
    // -1000.
    constexpr int64_t far = int64_t{1} << 53;
    constexpr int64_t lowest = std::numeric_limits<int64_t>::min();
    constexpr int64_t highest = std::numeric_limits<int64_t>::max();
    const struct {
        int64_t serverTime, sent, seconds;
    } cases[] = {
        {1'000'000, 1'000'090, 90},   {1'000'000, 999'000, -1000}, {far, far, 0},
        {far, lowest + 1, -2 * far},  {highest, lowest, -2 * far}, {lowest, highest, 2 * far},
        {-far, highest - 1, 2 * far},
    };
    for (const auto& [serverTime, sent, seconds] : cases) {
        m_game.Receive(message::MsgAckServerTime{.m_nServerTime = serverTime});
        EXPECT_EQ(SecondsUntil(sent), seconds) << serverTime << " " << sent;
    }
}

}  // namespace
}  // namespace model
