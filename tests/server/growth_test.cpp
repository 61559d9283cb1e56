#include "server/features/growth.h"

#include "message/ranger.h"
#include "server/features/items.h"
#include "server/features/rangers.h"
#include "server/test_player.h"

namespace server {
namespace {

using namespace message;

class GrowthTest : public testing::Test {
protected:
    void Give(int32_t soulId, int32_t amount) {
        m_player.Edit([&] { m_player.Get<Items>().Add(soulId, amount); });
    }

    test::TestPlayer m_player;
};

TEST_F(GrowthTest, ComposingTakesTheFullCountOfSoulsAndWorksOnceWithTheRangerPushedBeforeTheReply) {
    Give(2008, 19);
    EXPECT_EQ(m_player.Ask(MsgDoComposeRanger{.m_nTmplID = 108}), NOT_ENOUGH_SOULS.m_code);
    EXPECT_FALSE(m_player.Get<Rangers>().OwnsHero(8));
    EXPECT_EQ(m_player.Ask(MsgDoComposeRanger{.m_nTmplID = 108505}), NOT_COMPOSABLE.m_code);

    Give(2008, 21);
    EXPECT_EQ(m_player.Ask(MsgDoComposeRanger{.m_nTmplID = 108}), 0);
    EXPECT_EQ(m_player.Sent<MsgAckComposeRanger>().resulttmplid, 108);
    EXPECT_THAT(m_player.Sent<MsgAckViewRanger>().m_tRangers,
                testing::Contains(testing::Field(&rules::Ranger::m_nTmplID, 108)));
    EXPECT_EQ(m_player.SentTypes().back(), MsgAckComposeRanger::TYPE) << "the new ranger is pushed before the reply";
    EXPECT_EQ(m_player.Ask(MsgDoComposeRanger{.m_nTmplID = 108}), RANGER_OWNED.m_code);
    EXPECT_EQ(m_player.Get<Items>().Count(2008), 20);
}

TEST_F(GrowthTest, StarsRiseToTheTopWithTheRangerPushedBeforeTheReply) {
    const MsgDoStarRanger request{.m_nRangerID = m_player.Get<Rangers>().IdOfHero(1)};
    EXPECT_EQ(m_player.Ask(request), NOT_ENOUGH_SOULS.m_code);
    EXPECT_EQ(m_player.Ask(MsgDoStarRanger{.m_nRangerID = 7}), NO_SUCH_RANGER.m_code);

    Give(2001, 90);
    for (const int32_t raised : {101401, 101501}) {
        EXPECT_EQ(m_player.Ask(request), 0);
        EXPECT_EQ(m_player.Sent<MsgAckViewRanger>().m_tRangers.at(0).m_nTmplID, raised);
        EXPECT_EQ(m_player.SentTypes().back(), MsgAckStarRanger::TYPE);
    }
    EXPECT_EQ(m_player.Ask(request), STARS_AT_TOP.m_code);
    EXPECT_EQ(m_player.Get<Items>().Count(2001), 10);
}

}  // namespace
}  // namespace server
