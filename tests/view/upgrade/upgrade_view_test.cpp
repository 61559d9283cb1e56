/*
 * Tests the level-up screen by what its five pill slots, its gain label and the sent requests
 * show. The fixture finds a hero by sort ID and opens the screen for that ranger; the tests then
 * fill slots through buttons or guide tags, stepping frames before each look. One derived fixture
 * picks a hero near the cap, where filling stops early.
 */
#include "view/upgrade/upgrade_view.h"

#include "harness/at_home.h"
#include "message/upgrade.h"
#include "model/ranger/ranger_manager.h"

namespace view::upgrade {
namespace {

struct LevelUpScreen : test::Fixture<test::AtHome> {
    // 小乔 is at her first level, 赵云 near the cap.
    explicit LevelUpScreen(int32_t hero = 21) : Fixture({.m_profile = test::VETERAN}) {
        // Without a match m_id stays 0, and the screen is opened with that.
        for (const auto& [id, ranger] : FindModel<RangerManager>().m_tRangerMap)
            if (ranger->m_tTmpl->m_nSortID == hero) m_id = id;
        Open(NOTIFY_TAG::PRACTICE_PRACTICE_UPGRADE, {m_id});
        Step(2);
    }

    // Slot by slot in tag order, 'X' for a visible child and '-' for a hidden one: with only the
    // second cancelled it reads "X-XXX".
    static std::string Slots() {
        std::string seen;
        for (int tag = 1; tag <= 5; ++tag) seen += Named("m_goods").Child(tag).IsVisible() ? 'X' : '-';
        return seen;
    }

    int64_t m_id = 0;
};

TEST_F(LevelUpScreen, TheGuidesHooksActLikeTheButtonsEvenWhileTheyAreDisabled) {
    HoldRequests();
    EXPECT_FALSE(Named<MenuItem>("m_upgrade").IsEnabled());
    Open(NOTIFY_TAG::PRACTICE_PRACTICE_ADDUPGRADE);
    Step(2);
    EXPECT_TRUE(Sent<message::MsgDoUpgrade>().empty()) << "no pill, no request";

    Open(NOTIFY_TAG::PRACTICE_PRACTICE_ADD);
    Step(2);
    EXPECT_EQ(Slots(), "XXXXX");
    // Five pills of 50 each.
    EXPECT_EQ(TextOf("m_obtain"), "250") << "the weakest pills first";
    Open(NOTIFY_TAG::PRACTICE_PRACTICE_ADDUPGRADE);
    Step(2);
    ASSERT_EQ(Sent<message::MsgDoUpgrade>().size(), 1U);
    const std::vector<int64_t> pills = Sent<message::MsgDoUpgrade>().at(0).m_tItemIDs;
    EXPECT_EQ(pills.size(), 5U);
    // A stack has one ID, so the request repeats it once for each pill taken.
    EXPECT_TRUE(std::ranges::all_of(pills, [&](int64_t id) { return id == pills.front(); })) << "one stack, five pills";
}

TEST_F(LevelUpScreen, ACancelledSlotIsTheNextToFill) {
    Tap("m_add");
    Step(2);
    Run("tap OnCancel:2\nstep 2");
    EXPECT_EQ(Slots(), "X-XXX");
    // Four of the five pills of 50 are left.
    EXPECT_EQ(TextOf("m_obtain"), "200");
    Tap("m_add");
    Step(2);
    EXPECT_EQ(Slots(), "XXXXX");
}

struct LevelUpNearTheCap : LevelUpScreen {
    LevelUpNearTheCap() : LevelUpScreen(1) {}
};

TEST_F(LevelUpNearTheCap, TheLastPillMayPassTheCapAndStaysButNoneAfterIt) {
    Tap("m_btn");  // the best pills come first in the list
    Step(10);
    Expect("等级已满（无法超过玩家军团等级）");
    // The first pill is kept although it reaches the cap. The second tap must leave the slots as
    // they are and bring the other message.
    EXPECT_EQ(Slots(), "X----");
    Tap("m_btn");
    Step(10);
    Expect("已达到满级！");
    EXPECT_EQ(Slots(), "X----");
}

TEST_F(LevelUpScreen, ASuccessEmptiesTheSlotsAndRunsTheBarUpToTheNewLevel) {
    const int32_t before = FindModel<RangerManager>().GetRanger(m_id)->m_nLevel;
    Tap("m_add");
    Step(2);
    EXPECT_TRUE(Named("m_newnode").IsVisible());
    Tap("m_upgrade");
    Step(5);
    EXPECT_EQ(Slots(), "-----");
    // The model has the new level after five frames, while the label is compared only once the bar
    // has had its time.
    const int32_t after = FindModel<RangerManager>().GetRanger(m_id)->m_nLevel;
    EXPECT_GT(after, before);
    // 240 frames, four seconds at 60 a second, for the bar to run up.
    Step(60 * 4);
    EXPECT_EQ(TextOf("m_level"), fmt::format("LV.{}", after));
    EXPECT_EQ(TextOf("m_obtain"), "250") << "until the choice changes";
}

}  // namespace
}  // namespace view::upgrade
