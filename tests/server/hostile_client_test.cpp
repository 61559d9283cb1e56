// Every request type that the stand-in serves, as a broken or hostile client might send it: cut short at every length,
// with bytes flipped and with huge and negative counts. It refuses or serves each, never crashes, and the player's save
// stays whole.
#include "server/test_player.h"
#include "support/mangle.h"

namespace server {
namespace {

TEST(HostileClient, NoRequestHowEverMangledBreaksThePlayer) {
    test::TestPlayer player(Profile::Veteran);
    const std::vector<message::MSG_TAG> types = player.ServedTypes();
    ASSERT_GT(types.size(), 10U);
    for (const message::MSG_TAG type : types) {
        for (std::string& bytes : test::Invented(static_cast<int32_t>(type))) player.ServeBytes(type, std::move(bytes));
        player.ServeBytes(type, test::Refusal(static_cast<int32_t>(type)));
    }
    // The save still loads, and the login still sends the player's whole state, ending with the login itself.
    player.Relogin();
    ASSERT_FALSE(player.SentTypes().empty());
    EXPECT_EQ(player.SentTypes().back(), message::MSG_TAG::PLAYER_LOGIN);
}

}  // namespace
}  // namespace server
