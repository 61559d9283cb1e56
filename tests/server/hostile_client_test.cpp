// Every request type that the stand-in serves, as a broken or hostile client might send it: cut short at every length,
// with bytes flipped and with huge and negative counts. It refuses or serves each, never crashes, and the player's save
// stays whole.
#include "message/chapter.h"
#include "message/combat.h"
#include "message/gift.h"
#include "message/item.h"
#include "message/lineup.h"
#include "server/features/items.h"
#include "server/features/rangers.h"
#include "server/test_player.h"
#include "support/mangle.h"

namespace server {
namespace {

using namespace message;

// Real requests that name what the veteran owns, so that a flipped byte or a changed count lands in a request that
// would otherwise be served.
std::vector<base::NetData> Examples(test::TestPlayer& player) {
    const int64_t pills = player.GiveItem(1001, 3);
    const int64_t hero = player.Get<Rangers>().IdOfHero(1);
    return {
        Encode(MsgDoSellItem{.m_nItemID = pills, .m_nNum = 1}),
        Encode(MsgDoUseItem{.m_nItemID = pills, .m_nNum = 1}),
        Encode(MsgDoSaveLineup{.m_nRangerID = hero, .m_nOperation = rules::LINEUP_OPERATION::TAKE_OFF, .m_nPos = 1}),
        Encode(MsgDoChapterWipeOut{.m_nCityKey = 0x101, .m_nTimes = 1}),
        Encode(MsgDoChapterChlg{.m_nStageTag = 0x10101}),
        Encode(MsgDoCombatEnd{.m_nResult = rules::RESULT_TYPE::WIN, .m_nRounds = 7}),
        Encode(MsgDoGiftReceive{.m_sCode = "TRIPOD"}),
    };
}

TEST(HostileClient, NoRequestHowEverMangledBreaksThePlayer) {
    test::TestPlayer player(Profile::Veteran);
    const std::vector<message::MSG_TAG> types = player.ServedTypes();
    ASSERT_GT(types.size(), 10U);
    for (const message::MSG_TAG type : types) {
        for (std::string& bytes : test::Invented(static_cast<int32_t>(type))) player.ServeBytes(type, std::move(bytes));
        player.ServeBytes(type, test::Refusal(static_cast<int32_t>(type)));
    }
    for (const base::NetData& example : Examples(player)) {
        const auto type = Decode<MsgBase>(example).m_nType;
        ASSERT_THAT(types, testing::Contains(type));
        for (std::string& bytes : test::Mangled(example.Bytes())) player.ServeBytes(type, std::move(bytes));
    }
    // The save still loads, and the login still sends the player's whole state, ending with the login itself.
    player.Relogin();
    ASSERT_FALSE(player.SentTypes().empty());
    EXPECT_EQ(player.SentTypes().back(), message::MSG_TAG::PLAYER_LOGIN);
}

}  // namespace
}  // namespace server
