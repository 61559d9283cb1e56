/*
 * Sends appearance, chat and gift requests to a player without sockets, then checks the result
 * codes, the replies and, after a relogin, what was saved. Each test builds its own player, so no
 * state passes from one to the next.
 */
#include "server/features/appearance.h"
#include "server/features/chat.h"
#include "server/features/gifts.h"
#include "server/features/legion.h"
#include "server/features/wallet.h"
#include "test_player.h"

namespace server {
namespace {

using namespace message;

TEST(Appearance, OnlyAnOwnedHeroLendsTheHead) {
    test::TestPlayer player(Profile::Veteran);
    // The last number has 3 in its low 32 bits. Cut to 32 bits it would become hero 3, which this
    // player owns, and be accepted.
    for (const int64_t sortId : {int64_t{22}, int64_t{0}, (int64_t{1} << 32) + 3}) {
        EXPECT_EQ(player.Ask(MsgDoChangeHead{.headid = sortId}), HEAD_NOT_OWNED.m_code) << sortId;
    }
    EXPECT_EQ(player.Ask(MsgDoChangeHead{.headid = 3}), 0);
    player.Relogin();
    EXPECT_EQ(player.Sent<MsgAckPlayerBriefInfo>().m_BriefInfo.m_nHeadID, 3);
}

TEST(Appearance, TheProfileListsTheLineupWithItsEquipment) {
    test::TestPlayer player(Profile::Veteran);
    EXPECT_EQ(player.Ask(MsgDoViewPlayer{.pid = 7}), NO_SUCH_PLAYER.m_code);
    ASSERT_EQ(player.Ask(MsgDoViewPlayer{.pid = player.ID}), 0);
    const rules::PlayerViewInfo profile = player.Sent<MsgAckViewPlayer>().playerInfo;
    EXPECT_EQ(profile.viplevel, 3);
    ASSERT_EQ(profile.rangermap.size(), 5U);
    const auto first = std::ranges::find(profile.rangermap, player.ID * 1000 + 1, &rules::RangerViewInfo::id);
    ASSERT_NE(first, profile.rangermap.end());
    // Each also passes on an empty list, so the list must be shown to hold something first.
    EXPECT_THAT(first->equipmentmap,
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::Lt(5000))));
    EXPECT_GT(profile.power, first->power);
}

TEST(Chat, TheLimitCountsCharacters) {
    test::TestPlayer player;
    std::string line;
    const auto say = [&] { return player.Ask(MsgDoSendTalk{.m_nChannel = 1, .m_sContent = line}); };
    EXPECT_EQ(say(), BAD_CHAT_LINE.m_code);
    // This character takes three bytes in UTF-8, so 50 of them are 150 bytes and still fit. The
    // one-byte mark added later is the 51st character and is refused.
    for (int count = 0; count < 50; ++count) line += "汉";
    ASSERT_EQ(say(), 0);
    EXPECT_EQ(player.Sent<MsgAckSendTalk>().m_tTalkInfo.m_nTimeStamp, player.m_now);
    line += "!";
    EXPECT_EQ(say(), BAD_CHAT_LINE.m_code);
}

TEST(Gifts, ACodePaysOnce) {
    test::TestPlayer player;
    EXPECT_EQ(player.Ask(MsgDoGiftReceive{.m_sCode = "\xff"}), NO_SUCH_GIFT.m_code);
    EXPECT_EQ(player.Ask(MsgDoGiftReceive{.m_sCode = "TRIPOD"}), 0);
    // The second try comes after a relogin, so the refusal must rest on the save.
    player.Relogin();
    EXPECT_EQ(player.Ask(MsgDoGiftReceive{.m_sCode = "TRIPOD"}), GIFT_REDEEMED.m_code);
    EXPECT_EQ(player.Get<Wallet>().Balance(CURRENCY_TYPE::GOLD), 500);
}

}  // namespace
}  // namespace server
