/*
 * Checks the four ways a ranger grows: composing from souls, raising stars, taking pills and
 * awakening. Each test first asks without the means and expects a refusal, then gives the items,
 * asks again and compares the ranger, the items left and the order of the messages. The changed
 * ranger has to be pushed before the reply. Refusals must leave the items alone, which the final
 * counts show.
 */
#include "server/features/growth.h"

#include "base/lookup.h"
#include "message/ranger.h"
#include "rules/upgrade/upgrade_templates.h"
#include "server/features/items.h"
#include "server/features/rangers.h"
#include "server/test_player.h"

namespace server {
namespace {

using namespace message;

class GrowthTest : public testing::Test {
protected:
    // Describes the ranger anew at each call, so the tests see his state after the latest request.
    rules::Ranger First() const { return m_player.Get<Rangers>().Describe(m_first); }

    const int64_t m_first = test::TestPlayer::ID * 1000 + 1;

    test::TestPlayer m_player;
};

TEST_F(GrowthTest, ComposingTakesTheFullCountOfSoulsAndWorksOnceWithTheRangerPushedBeforeTheReply) {
    m_player.GiveItem(2008, 19);
    EXPECT_EQ(m_player.Ask(MsgDoComposeRanger{.m_nTmplID = 108}), NOT_ENOUGH_SOULS.m_code);
    EXPECT_FALSE(m_player.Get<Rangers>().OwnsHero(8));
    EXPECT_EQ(m_player.Ask(MsgDoComposeRanger{.m_nTmplID = 108505}), NOT_COMPOSABLE.m_code);

    // 19 and 21 make 40 souls, and composing takes 20. The 20 left would pay for a second one, so
    // the next refusal is due to owning the ranger, and it takes nothing.
    m_player.GiveItem(2008, 21);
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

    // The two raises take 80 of the 90 souls together, which leaves the 10 counted at the end.
    m_player.GiveItem(2001, 90);
    for (const int32_t raised : {101401, 101501}) {
        EXPECT_EQ(m_player.Ask(request), 0);
        EXPECT_EQ(m_player.Sent<MsgAckViewRanger>().m_tRangers.at(0).m_nTmplID, raised);
        EXPECT_EQ(m_player.SentTypes().back(), MsgAckStarRanger::TYPE);
    }
    EXPECT_EQ(m_player.Ask(request), STARS_AT_TOP.m_code);
    EXPECT_EQ(m_player.Get<Items>().Count(2001), 10);
}

TEST_F(GrowthTest, PillsAreTakenOneEntryAPillAndAddTheirExperienceUpToTheCap) {
    const int64_t pills = m_player.GiveItem(1001, 3);
    // The three pills share one stack and so one id; listing the id twice takes two of them.
    EXPECT_EQ(m_player.Ask(MsgDoUpgrade{.m_nRangerID = m_first, .m_tItemIDs = {pills, pills}}), 0);
    EXPECT_EQ(m_player.Get<Items>().Count(1001), 1);
    EXPECT_GT(First().m_nLevel, 1);
    EXPECT_EQ(m_player.Sent<MsgAckViewRanger>().m_tRangers.at(0).m_nLevel, First().m_nLevel);
    EXPECT_EQ(m_player.SentTypes().back(), MsgAckUpgrade::TYPE);

    // The list is checked as a whole: the one pill left could pay for the first entry, yet it is
    // still there at the end.
    EXPECT_EQ(m_player.Ask(MsgDoUpgrade{.m_nRangerID = m_first, .m_tItemIDs = {pills, pills}}), NOT_ENOUGH_ITEMS.m_code)
        << "one of the two pills is no longer owned";
    EXPECT_EQ(m_player.Ask(MsgDoUpgrade{.m_nRangerID = m_first, .m_tItemIDs = {m_player.GiveItem(1101, 1)}}),
              NOT_A_PILL.m_code);
    // An empty list gets the same answer as an item that is no pill.
    EXPECT_EQ(m_player.Ask(MsgDoUpgrade{.m_nRangerID = m_first, .m_tItemIDs = {}}), NOT_A_PILL.m_code);
    EXPECT_EQ(m_player.Ask(MsgDoUpgrade{.m_nRangerID = 7, .m_tItemIDs = {pills}}), NO_SUCH_RANGER.m_code);
    EXPECT_EQ(m_player.Get<Items>().Count(1001), 1);

    const int64_t many = m_player.GiveItem(1004, 10);
    EXPECT_EQ(m_player.Ask(MsgDoUpgrade{.m_nRangerID = m_first, .m_tItemIDs = {many}}), 0);
    // The cap is not written here but read from the ranger after a pill large enough to reach it;
    // the refusal of the next pill proves that he stands there.
    const int32_t cap = First().m_nLevel;
    EXPECT_EQ(m_player.Ask(MsgDoUpgrade{.m_nRangerID = m_first, .m_tItemIDs = {many}}), AT_LEVEL_CAP.m_code);
    EXPECT_EQ(First().m_nLevel, cap);
}

TEST_F(GrowthTest, AwakeningTakesTheItemsOfItsGroupUntilTheLastAwakening) {
    const auto& groups = rules::LoadUpgradeTemplates(base::DefaultContentDir()).m_tControlTem;
    EXPECT_EQ(m_player.Ask(MsgDoWake{.m_nRangerID = m_first}), NOT_ENOUGH_TO_AWAKEN.m_code);
    for (int awakenings = 0; First().m_tTmpl->m_nAwakenext != 0; ++awakenings) {
        // Stops the test if the templates' chain of awakenings runs in a circle, which would
        // otherwise loop without end.
        ASSERT_LT(awakenings, 20);
        // This refers to the template and not to the Ranger that First returns, which is gone
        // after this line. It keeps the old values to compare with once the ranger has changed.
        const rules::RangerTmpl& before = *First().m_tTmpl;
        for (const rules::AwakeTmpl& need : base::ValueOr(groups, before.m_nAwakeitem))
            m_player.GiveItem(need.tmplid, need.succrate);
        EXPECT_EQ(m_player.Ask(MsgDoWake{.m_nRangerID = m_first}), 0);
        EXPECT_EQ(First().m_nTmplID, before.m_nAwakenext);
        EXPECT_EQ(m_player.Sent<MsgAckViewRanger>().m_tRangers.at(0).m_nTmplID, before.m_nAwakenext);
        EXPECT_EQ(m_player.SentTypes().back(), MsgAckWake::TYPE);
    }
    EXPECT_EQ(m_player.Get<Items>().Count(1101), 0) << "each awakening took exactly its items";
    EXPECT_EQ(m_player.Ask(MsgDoWake{.m_nRangerID = m_first}), FULLY_AWAKENED.m_code);
}

}  // namespace
}  // namespace server
