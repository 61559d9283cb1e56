/*
 * Runs a MessageManager against a raw socket on the same machine, so that tests can write and read
 * exact bytes. A frame is a length in four bytes, lowest first, then that many bytes beginning
 * with a four-byte type. Handlers for the types 1, 2 and 0x300 append what they get to m_heard;
 * the manager itself posts 1 when a connection is up and 2 when it is down. Handlers run from
 * Poll, and time stands still until a test moves m_now.
 */
#include "platform/net/message_manager.h"

#include <gmock/gmock.h>

#include <thread>

#include "support/hex.h"
#include "support/raw_socket.h"

namespace platform {
namespace {

using test::Hex;
using test::RawSocket;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string UP = Hex("01000000");
const std::string DOWN = Hex("02000000");

class MessageManagerTest : public testing::Test {
protected:
    MessageManagerTest() {
        for (const int type : {1, 2, 0x300}) {
            m_manager.AddMsgHandler(type, [this](base::NetData& data) { m_heard.push_back(data.Bytes()); });
        }
    }

    std::vector<std::string> Await(size_t count) {
        // Gives up after 20000 rounds and returns what has come, so a missing message fails the
        // comparison instead of hanging.
        for (int round = 0; round < 20000 && m_heard.size() < count; ++round) {
            m_manager.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return std::exchange(m_heard, {});
    }

    std::vector<std::string> HeardInTwoFrames() {
        // Polls twice, so that a notice wrongly repeated in the next frame would be seen.
        m_manager.Poll();
        m_manager.Poll();
        return std::exchange(m_heard, {});
    }

    RawSocket Connect() {
        m_manager.Connect("127.0.0.1", std::to_string(m_listener.Port()));
        // The system completes a connection while it waits in the listener's queue, so UP arrives
        // before Accept is called.
        EXPECT_THAT(Await(1), ElementsAre(UP));
        return m_listener.Accept();
    }

    double m_now = 0;
    MessageManager m_manager{[this] { return m_now; }};
    RawSocket m_listener = RawSocket::Listen();
    std::vector<std::string> m_heard;
};

TEST_F(MessageManagerTest, FramesWhatItSendsAndJoinsWhatArrivesInPieces) {
    const RawSocket peer = Connect();
    m_manager.SendMsg(base::NetData(Hex("02030000")));
    EXPECT_EQ(peer.Read(8), Hex("04000000 02030000"));

    // One byte per poll splits the lengths and types as well as the bodies.
    for (const char byte : Hex("05000000 00030000 aa  05000000 00030000 bb")) {
        peer.Write({byte});
        m_manager.Poll();
    }
    EXPECT_THAT(Await(2), ElementsAre(Hex("00030000 aa"), Hex("00030000 bb")));
}

TEST_F(MessageManagerTest, DropsForgedTypelessAndUnsubscribedMessages) {
    const RawSocket peer = Connect();
    // In turn: a forged UP and DOWN, an empty frame, one too short for a type, and a type without
    // a handler. The good message after them shows that the stream is still in step.
    peer.Write(Hex("04000000 01000000  04000000 02000000  00000000  01000000 ff  04000000 99090000"));
    peer.Write(Hex("04000000 00030000"));
    EXPECT_THAT(Await(1), ElementsAre(Hex("00030000")));
    EXPECT_TRUE(m_manager.IsConnected());
}

TEST_F(MessageManagerTest, AnOversizedOrCutFrameEndsTheConnectionAfterTheWholeOnes) {
    const RawSocket greedy = Connect();
    // The last length is 0x100001, one byte over a mebibyte; it ends the connection without any
    // body having come.
    greedy.Write(Hex("04000000 00030000  01001000"));
    EXPECT_THAT(Await(2), ElementsAre(Hex("00030000"), DOWN));

    // The socket is a temporary, closed at the end of the statement with four of the promised
    // eight bytes sent.
    Connect().Write(Hex("04000000 00030000  08000000 00030000"));
    EXPECT_THAT(Await(2), ElementsAre(Hex("00030000"), DOWN));
    EXPECT_FALSE(m_manager.IsConnected());
}

TEST_F(MessageManagerTest, AFailedAttemptIsReportedOnceAndOnlyAfterASecond) {
    // Read before the listener closes; nothing answers there afterwards, and 70000 is beyond the
    // range of ports.
    const std::string closedPort = std::to_string(m_listener.Port());
    m_listener.Close();
    for (const std::string& port : {closedPort, std::string("70000")}) {
        m_manager.Connect("127.0.0.1", port);
        while (!m_manager.Pump()) std::this_thread::yield();
        // Sending after the failure must not add a second DOWN or bring the first forward.
        m_manager.SendMsg(base::NetData(Hex("00030000")));
        m_now += 0.75;
        EXPECT_THAT(HeardInTwoFrames(), IsEmpty());
        m_now += 0.25;
        EXPECT_THAT(HeardInTwoFrames(), ElementsAre(DOWN));
    }
}

TEST_F(MessageManagerTest, SendingWithoutAConnectionPostsOneDisconnect) {
    m_manager.SendMsg(base::NetData(Hex("00030000")));
    m_manager.SendMsg(base::NetData(Hex("00030000")));
    EXPECT_THAT(m_heard, IsEmpty());
    EXPECT_THAT(HeardInTwoFrames(), ElementsAre(DOWN));
}

TEST_F(MessageManagerTest, ConnectingFromAHandlerSilencesTheOldConnection) {
    const RawSocket old = Connect();
    m_manager.AddMsgHandler(0x301,
                            [this](auto&) { m_manager.Connect("localhost", std::to_string(m_listener.Port())); });
    // Both messages arrive together, but the first one's handler connects anew, so neither the
    // second nor a DOWN for the old connection is heard.
    old.Write(Hex("04000000 01030000  04000000 00030000"));
    EXPECT_THAT(Await(1), ElementsAre(UP));
    // Reading nothing means that the manager has closed its end.
    EXPECT_EQ(old.Read(1), "");
}

}  // namespace
}  // namespace platform
