/*
 * Checks UpgradeManager inside a whole game that has logged in and gone home. Most tests change
 * the items of the players on the server side, let the game take the change in, and then read the
 * manager's list, red dots and rates. The others hand replies, refusals or parameter pushes to the
 * game and look at the messages shown or at the notifications recorded. The manager is the one the
 * game itself uses, so whatever a test writes into it lasts until that test ends.
 */
#include "model/upgrade/upgrade_manager.h"

#include "harness/game.h"
#include "model/core/sync_timer.h"
#include "model/player/player_param_manager.h"
#include "model/ranger/ranger_manager.h"
#include "server/features/items.h"
#include "server/stand_in.h"

namespace model {
namespace {

using testing::ElementsAre;

class UpgradeManagerTest : public testing::Test {
protected:
    UpgradeManagerTest() {
        m_game.Login();
        m_game.GoHome();
    }

    // Adds to what the players already hold, so a second call for the same item raises the amount:
    // 9 and then 2 of item 2024 make 11. The frames must pass before the refresh, since the
    // manager builds its list from what the client knows.
    void Give(const std::map<int32_t, int32_t>& items) {
        m_game.GetStandIn().EditPlayers([&](server::Player& player) {
            for (const auto& [tmplId, amount] : items) player.Get<server::Items>().Add(tmplId, amount);
        });
        m_game.Step(2);
        m_upgrade.RefreshRangerList();
    }

    // Template ids in list order. The count must not exceed the size of the list.
    std::vector<int32_t> FirstComposable(size_t count) const {
        std::vector<int32_t> ids;
        for (size_t i = 0; i < count; ++i) ids.push_back(m_upgrade.m_tComposeTmplMap.at(i)->tmplid);
        return ids;
    }

    test::Game m_game;
    UpgradeManager& m_upgrade = FindModel<UpgradeManager>();
};

TEST_F(UpgradeManagerTest, ListsTheUnownedByShareOfSoulsThenQualityThenId) {
    // Ranger 124 leads with 9 souls although 122 has 20, because the share of the souls needed
    // counts and not their number. 102 gets none and comes last of the six; 101, which is owned,
    // is not listed.
    Give({{2001, 99}, {2011, 5}, {2008, 10}, {2003, 10}, {2022, 20}, {2024, 9}});
    EXPECT_THAT(FirstComposable(6), ElementsAre(124, 122, 103, 108, 111, 102));
    EXPECT_EQ(m_upgrade.m_tComposeTmplMap.size(), 23U);
    EXPECT_FALSE(m_upgrade.m_bisExist) << "only the souls of the owned ranger are complete";

    Give({{2022, 20}});
    EXPECT_TRUE(m_upgrade.m_bisExist);
    Give({{2024, 2}});
    // 124 now has 11 souls and 122 has 40. Shares capped at one would tie the two and leave the
    // order to quality and id.
    EXPECT_THAT(FirstComposable(2), ElementsAre(124, 122)) << "a share above one still counts";
}

TEST_F(UpgradeManagerTest, AwakeningNeedsEveryItemOfTheGroup) {
    const auto& rangers = FindModel<RangerManager>();
    const rules::RangerTmpl* second = rangers.GetRangerTmpl(101302);
    Give({{1101, 1}});
    EXPECT_FALSE(m_upgrade.GetIsRedDot());
    // This makes three of item 1101. The dot comes on although ranger 101302 still lacks item
    // 1102, so the dot says nothing about one particular ranger.
    Give({{1101, 2}});
    EXPECT_TRUE(m_upgrade.GetIsRedDot());
    EXPECT_FALSE(m_upgrade.GetIsWake(second));
    Give({{1102, 1}});
    EXPECT_TRUE(m_upgrade.GetIsWake(second));
    EXPECT_FALSE(m_upgrade.GetIsWake(rangers.GetRangerTmpl(101305))) << "it names no group";
    EXPECT_EQ(m_upgrade.GetSuccessRate(2, 1101), 3);
    EXPECT_EQ(m_upgrade.GetSuccessRate(1, 1102), 0);
}

TEST_F(UpgradeManagerTest, TheMainScreenMarksTheRangersWhenOneCanBeComposed) {
    const auto dot = platform::Engine::Current().Scene().Find("m_ranger");
    EXPECT_FALSE(dot->IsVisible());
    // Ten complete the ranger that nine left incomplete in the list test.
    Give({{2024, 10}});
    m_game.Open(NOTIFY_TAG::MAIL_MAIN_REDDOT);
    m_game.Step();
    EXPECT_TRUE(dot->IsVisible());
}

TEST_F(UpgradeManagerTest, AGoldDrawIsDueAtItsTimeAndACheapOneOnlyAfterIt) {
    // Takes both times as offsets from the server's present time. The count and the times travel
    // in two pushes, since the times need the message type for long values; the second push reuses
    // the message and replaces its map.
    const auto isDue = [&](int64_t cheapIn, int64_t goldIn, int32_t cheapUsed) {
        const int64_t now = GetServerTime();
        message::MsgPushPlayerParam push{.m_tParamMap = {{rules::DRAWRANGER_PARAM_RUNEFREEUSED, cheapUsed}}};
        m_game.Receive(push);
        push.m_nType = MSG_TAG::PLAYERPARAMLONG_PUSH;
        push.m_tParamMap = {{rules::DRAWRANGER_PARAM_RUNEFREETIME, now + cheapIn},
                            {rules::DRAWRANGER_PARAM_GOLDFREETIME, now + goldIn}};
        m_game.Receive(push);
        return m_upgrade.GetDrawIsRedDot();
    };
    // A cheap draw whose time is exactly now is not due, while a gold draw at the same moment is,
    // as the next line shows.
    EXPECT_FALSE(isDue(0, 1, 0));
    EXPECT_TRUE(isDue(0, 0, 0));
    EXPECT_TRUE(isDue(-1, 9, 0));
    // The cheap draw's time has passed, but its free uses are spent.
    EXPECT_FALSE(isDue(-1, 9, 99));
}

TEST_F(UpgradeManagerTest, OnlyASuccessfulReplyAnnouncesTheSendersSortId) {
    // The record keeps filling as notifications arrive, so it is taken once, before the first
    // reply.
    const auto& updates = m_game.Record(NOTIFY_TAG::DRAWRANGER_COMPOSE_UPDATE);
    m_upgrade.m_nSortID = 8;
    m_game.Refuse(MSG_TAG::PRACTICE_PRACTICEINFO, 0x2302);
    m_game.Step();
    m_game.Expect("魂魄不足");
    m_game.Receive(message::MsgAckStarRanger{});
    EXPECT_TRUE(updates.empty()) << "nobody asked for a star";

    // An id of 999 brings no joining message, yet the update is still posted with the sort id set
    // above.
    m_game.Receive(message::MsgAckComposeRanger{.resulttmplid = 999});
    m_game.ExpectNot("加入了兵团");
    ASSERT_EQ(updates.size(), 1U);
    EXPECT_EQ(updates[0].Int(1), 8);
}

TEST_F(UpgradeManagerTest, AnAwakeningCardTakesTheStyleOfItsAwakeNumber) {
    const UpgradeManager::CardStyle* twelve = UpgradeManager::CARD_COLOR(12);
    ASSERT_NE(twelve, nullptr);
    EXPECT_EQ(twelve->color, (base::Color{255, 72, 255})) << "the purple of quality 4";
    EXPECT_EQ(twelve->quality, 3) << "with a blue name";
    EXPECT_EQ(UpgradeManager::CARD_COLOR(2)->box, 3) << "frames run 1, 3, 3, 4";
    // A number without a style gives null, so callers have to check the pointer.
    EXPECT_EQ(UpgradeManager::CARD_COLOR(21), nullptr);

    const auto& rangers = FindModel<RangerManager>();
    EXPECT_EQ(UpgradeManager::GetCard(nullptr), nullptr);
    const platform::NodePtr plain = UpgradeManager::GetCard(rangers.GetRangerTmpl(101));
    ASSERT_NE(plain, nullptr);
    // The ground, the portrait, the name plate and its name, the frame; corner dots only from awake number 3.
    EXPECT_EQ(plain->Children().size(), 5U);
}

TEST_F(UpgradeManagerTest, LevelUpAndAwakeningRepliesTellTheirScreens) {
    const auto& levelled = m_game.Record(NOTIFY_TAG::PRACTICE_PRACTICE_UPGRADEUPDATE);
    const auto& awakened = m_game.Record(NOTIFY_TAG::PRACTICE_PRACTICE_WARKUPDATE);
    m_game.Refuse(MSG_TAG::PRACTICE_PRACTICEUPGRADE, 0x2304);
    m_game.Refuse(MSG_TAG::PRACTICE_PRACTICEWAKE, 0x2306);
    m_game.Step();
    // Both records were opened before the refusals, so an update posted by either would show here.
    EXPECT_TRUE(levelled.empty());
    EXPECT_TRUE(awakened.empty());
    m_game.Expect("觉醒材料不足");

    m_game.Receive(message::MsgAckUpgrade{});
    m_game.Receive(message::MsgAckWake{});
    m_game.Step();
    EXPECT_EQ(levelled.size(), 1U);
    ASSERT_EQ(awakened.size(), 1U);
    EXPECT_EQ(awakened[0].Int(1), 1);
}

}  // namespace
}  // namespace model
