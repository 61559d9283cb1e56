#include "model/guide/guide_picks.h"

#include "harness/game.h"
#include "message/lineup.h"
#include "message/upgrade.h"
#include "model/ranger/ranger_manager.h"
#include "server/features/items.h"
#include "server/features/rangers.h"
#include "server/stand_in.h"

namespace model {
namespace {

class GuidePicks : public testing::Test {
protected:
    GuidePicks() { m_game.Login(); }

    // Edits the player on the server's side; without the steps the models would still hold the old
    // state when a test asks for its pick.
    void Edit(const std::function<void(server::Player&)>& change) {
        m_game.GetStandIn().EditPlayers(change);
        m_game.Step(2);
    }
    int64_t Starter() const { return FindModel<RangerManager>().GetRangerList(rules::FILTER::NONE).front()->m_nID; }

    test::Game m_game;
};

// The level-up, awakening and equipping guides all take the first ranger: the lineup's, ahead of a better idle one.
TEST_F(GuidePicks, TheFirstRangerStandsInTheLineupAheadOfABetterIdleOne) {
    // Read before the better ranger is granted, so the expected id does not depend on how the list
    // is sorted afterwards.
    const int64_t starter = Starter();
    int64_t better = 0;
    Edit([&](server::Player& player) { better = player.Get<server::Rangers>().Grant(109); });
    const rules::RangerPtr first = FirstRanger();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_nID, starter);
    // Makes sure that quality alone would have picked the other ranger.
    EXPECT_GT(FindModel<RangerManager>().GetRanger(better)->m_nQuality, first->m_nQuality);
}

TEST_F(GuidePicks, ALineupRequestGoesOnlyForARangerWhoStandsInNone) {
    EXPECT_EQ(FirstIdleRanger(), nullptr) << "the starting ranger stands in the lineup";
    // With nobody idle the answer is false and no request leaves, so a guide can tell that there
    // is nothing to wait for.
    EXPECT_FALSE(PutFirstIdleRangerOn(2));
    EXPECT_TRUE(m_game.Sent<message::MsgDoSaveLineup>().empty());

    int64_t joined = 0;
    Edit([&](server::Player& player) { joined = player.Get<server::Rangers>().Grant(112); });
    EXPECT_TRUE(PutFirstIdleRangerOn(2));
    const auto sent = m_game.Sent<message::MsgDoSaveLineup>();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].m_nRangerID, joined);
    EXPECT_EQ(sent[0].m_nOperation, rules::LINEUP_OPERATION::PUT_ON);
    EXPECT_EQ(sent[0].m_nPos, 2);
    EXPECT_EQ(sent[0].m_nLineupType, rules::LINEUP_TYPE::NORMAL);
}

TEST_F(GuidePicks, TheComposedRangerIsTheOneWithMostOfHisSoulsAfterAFreshCount) {
    // Twenty of item 2003 outweigh three of item 2024, though 2024 was added first, and the
    // request names ranger template 103. Both are added after the login, so a count kept from then
    // would miss them.
    Edit([](server::Player& player) {
        player.Get<server::Items>().Add(2024, 3);
        player.Get<server::Items>().Add(2003, 20);
    });
    ASSERT_TRUE(ComposeFirstComposable());
    const auto sent = m_game.Sent<message::MsgDoComposeRanger>();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].m_nTmplID, 103);
}

TEST_F(GuidePicks, TheWeaponFitsTheFirstRangerAndNobodyElseWearsIt) {
    EXPECT_EQ(ChooseGuideWeapon(), std::nullopt) << "no weapon is owned";

    Edit([](server::Player& player) { player.Get<server::Items>().Add(4011); });
    // Owning a weapon is not enough: one that the first ranger cannot use is no choice, even when
    // it is the only one.
    EXPECT_EQ(ChooseGuideWeapon(), std::nullopt) << "a defender's blade does not fit 赵云";

    int64_t spear = 0;
    Edit([&](server::Player& player) { spear = player.Get<server::Items>().Add(4021); });
    // The blade is still owned, so the spear is chosen because it fits.
    const std::optional<GuideWeapon> weapon = ChooseGuideWeapon();
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->m_nWeaponID, spear);
    EXPECT_EQ(weapon->m_nRangerID, Starter());
}

}  // namespace
}  // namespace model
