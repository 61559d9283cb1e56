/*
 * Checks when the talent map opens and what a visit hands to its listeners. The model remembers
 * that it asked for the state, so the same reply either just updates the numbers or also opens the
 * map.
 */
#include "model/seektalents/seek_talents_manager.h"

#include "harness/game.h"

namespace model {
namespace {

class SeekTalentsManagerTest : public testing::Test {
protected:
    SeekTalentsManagerTest() {
        // Login comes before HoldRequests, so just the requests made after it are held and the
        // tests supply the answers themselves.
        m_game.Login();
        m_game.HoldRequests();
    }

    test::Game m_game;
    SeekTalentsManager& m_seek = FindModel<SeekTalentsManager>();
};

TEST_F(SeekTalentsManagerTest, TheMapOpensOnTheStateReplyThatItAskedFor) {
    EXPECT_TRUE(m_seek.IsAreaOpen(8));
    EXPECT_FALSE(m_seek.IsAreaOpen(9)) << "areas 1 to 8 until the server says otherwise";
    const auto& opened = m_game.Record(NOTIFY_TAG::SEEKTALENTS_WORLDMAP_OPEN);
    // Nobody asked for this reply: it closes area 1, open by default, but must not open the map.
    m_game.Receive(message::MsgAckRequireSeekTalents{.m_nLucky = 3, .m_nOpenList = 0});
    m_game.Step();
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(m_seek.IsAreaOpen(1));

    m_seek.OpenMainWindow();
    EXPECT_EQ(m_game.Sent<message::MsgDoRequireSeekTalents>().size(), 1U);
    // Must not use up the pending wish to open; the success that follows still opens the map once.
    m_game.Refuse(MSG_TAG::SEEKTALENTS_REQUIRE, 0x101);
    m_game.Receive(message::MsgAckRequireSeekTalents{.m_nLucky = 4, .m_nOpenList = 0x3});
    m_game.Step();
    EXPECT_EQ(opened.size(), 1U) << "a refusal keeps the map waiting for the next answer";
    EXPECT_EQ(m_seek.m_nLucky, 4);
}

TEST_F(SeekTalentsManagerTest, AVisitHandsOnACopyOfWhatItFound) {
    const auto& found = m_game.Record(NOTIFY_TAG::SEEKTALENTS_PLAY_SEARCH_ANIMA);
    m_game.Receive(message::MsgAckVisitSeekTalents{.m_nTmplID = 111, .m_sName = "许褚", .m_nStateid = 2});
    m_game.Step();
    ASSERT_EQ(found.size(), 1U);
    const auto record = found[0].Record<const SeekTalentsFound>(1);
    // Stops here if the notification carried no record, before it is dereferenced.
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_nTmplID, 111);
    EXPECT_EQ(record->m_nStateid, 2);
}

}  // namespace
}  // namespace model
