/*
 * Spends books to teach one ranger skills and compares each reply with the slots the ranger then
 * has. A skill may open a new slot or replace an old one, and kfitemId tells which: 0 for a new
 * slot, otherwise the skill given up.
 */
#include "server/features/skills.h"

#include "server/features/items.h"
#include "server/features/rangers.h"
#include "server/test_player.h"

namespace server {
namespace {

using namespace message;

class SkillsTest : public testing::Test {
protected:
    int32_t Learn(int64_t book) { return m_player.Ask(MsgDoLearnKf{.m_nRangerID = m_ranger, .m_nBookID = book}); }
    std::vector<int32_t> Slots() const { return m_player.Get<Skills>().Learned(m_ranger); }

    test::TestPlayer m_player{Profile::Veteran};
    // Must stay below m_player, because members are initialised in the order they are declared.
    const int64_t m_ranger = m_player.Get<Rangers>().IdOfHero(1);  // knows 301 and 304
};

TEST_F(SkillsTest, ABookTeachesOneOfItsSkillsThatTheRangerLacks) {
    const int64_t book = m_player.GiveItem(1301, 2);
    const size_t before = m_player.Get<Items>().Count(1301);
    EXPECT_EQ(Learn(book), 0);
    EXPECT_EQ(m_player.Get<Items>().Count(1301), before - 1);
    const MsgAckLearnKf reply = m_player.Sent<MsgAckLearnKf>();
    EXPECT_THAT(Slots(), testing::Contains(302));
    EXPECT_EQ(reply.knight.m_slotIdList.size(), Slots().size());
    EXPECT_EQ(Slots().size(), reply.kfitemId == 0 ? 3U : 2U) << "a new slot, or in place of one learned before";

    // Had 301 been replaced, the book could teach it again. Otherwise the ranger now knows both
    // 301 and 302, and the book has nothing left to teach.
    if (reply.kfitemId != 301) {
        EXPECT_EQ(Learn(book), BOOK_KNOWN.m_code);
    }
    EXPECT_EQ(Learn(m_player.GiveItem(1001)), NOT_A_BOOK.m_code);
    EXPECT_EQ(Learn(12345), NO_SUCH_ITEM.m_code);
}

TEST_F(SkillsTest, FourSlotsAtMostAndThenEachBookReplacesOne) {
    const int64_t books = m_player.GiveItem(1303, 30);
    // A book may replace a skill instead of adding one, so the number of tries varies; the bound
    // matches the 30 copies given.
    for (int i = 0; i < 30 && Slots().size() < 4; ++i) ASSERT_EQ(Learn(books), 0);
    ASSERT_EQ(Slots().size(), 4U);
    const std::vector<int32_t> full = Slots();
    const int32_t learned = Learn(m_player.GiveItem(1305));
    ASSERT_EQ(learned, 0);
    EXPECT_EQ(Slots().size(), 4U);
    EXPECT_THAT(full, testing::Contains(m_player.Sent<MsgAckLearnKf>().kfitemId));
}

}  // namespace
}  // namespace server
