/*
 * Tests the screen that recasts a treasure's skills. A recast puts its result beside the current
 * skill of that slot, and only saving replaces the skill. The number of free recasts and the end
 * of the countdown are player parameters, which PushLong() changes from the server's side. Once
 * the free recasts are used up, a recast costs gold and asks first.
 */
#include "view/treasure/recasting_main.h"

#include "harness/item_pushes.h"
#include "message/currency.h"
#include "message/playerparam.h"
#include "message/treasure.h"
#include "model/core/sync_timer.h"
#include "rules/player/player_params.h"
#include "treasure_screen.h"

namespace view::treasure {
namespace {

class RecastingTest : public TreasureTest {
protected:
    RecastingTest() {
        Open(NOTIFY_TAG::VRECASTINGMAIN_OPEN, {IdOf(5008)});
        m_game.Step(40);
    }
    void PushLong(int32_t key, int64_t value) {
        message::MsgPushPlayerParam push{.m_tParamMap = {{key, value}}};
        // The type is set by hand so that the push goes out as the one for long values.
        push.m_nType = message::MSG_TAG::PLAYERPARAMLONG_PUSH;
        m_game.Receive(push);
        m_game.Step();
    }
    std::vector<int32_t> RecastSlots() const {
        std::vector<int32_t> slots;
        for (const auto& request : m_game.Sent<message::MsgDoTreasureRebuild>()) slots.push_back(request.m_nSlot);
        return slots;
    }
};

TEST_F(RecastingTest, AResultWaitsBesideTheSkillUntilItIsKept) {
    const std::string before = Text("m_currentname");
    EXPECT_FALSE(before.empty());
    EXPECT_TRUE(Part("m_noimge")->IsVisible());
    EXPECT_FALSE(Part<MenuItem>("my_save")->IsEnabled());
    m_game.Tap("OnRecasting");
    m_game.Step(3);
    const std::string waiting = Text("m_newname");
    EXPECT_FALSE(waiting.empty());
    EXPECT_EQ(Text("m_currentname"), before);
    EXPECT_FALSE(Part("m_noimge")->IsVisible());

    // The waiting result belongs to slot 1: slot 3 shows none, and back on slot 1 it can still be
    // saved.
    m_game.Tap("OnDetail:3");
    m_game.Step();
    EXPECT_TRUE(Part("m_noimge")->IsVisible());
    m_game.Tap("OnDetail:1");
    m_game.Tap("my_save");
    m_game.Step(3);
    EXPECT_EQ(Text("m_currentname"), waiting);
    EXPECT_EQ(Text("m_newname"), "");
    EXPECT_FALSE(Part<MenuItem>("my_save")->IsEnabled());
}

TEST_F(RecastingTest, ThreeFreeRecastsADayThenGoldAfterAQuestion) {
    EXPECT_EQ(Text("m_gratis"), "免费剩余3数");
    EXPECT_FALSE(Part("m_consumenode")->IsVisible());
    // The free recasts are shared by the slots, so one in each uses up all three. Slot 1 is
    // already chosen when the screen opens and needs no tap.
    for (const int slot : {1, 2, 3}) {
        if (slot > 1) m_game.Tap(fmt::format("OnDetail:{}", slot));
        m_game.Tap("OnRecasting");
        m_game.Step(3);
    }
    EXPECT_TRUE(Part("m_consumenode")->IsVisible());
    EXPECT_FALSE(Part("m_gratis")->IsVisible());
    EXPECT_EQ(Text("m_consume"), "50");
    // Eight characters are a time such as 01:02:05, so the countdown has begun.
    EXPECT_EQ(Text("m_labelTime").size(), 8U);
    m_game.Tap("OnRecasting");
    m_game.Step(3);
    m_game.Expect("重铸传国玉玺");
    // The question is open, and no fourth request may have gone out before it is confirmed.
    EXPECT_EQ(RecastSlots(), (std::vector<int32_t>{1, 2, 3}));

    // The question is asked also without the gold, and the server refuses.
    m_game.Tap("OnCancel");
    // 10 gold is less than the price of 50.
    m_game.Receive(message::MsgAckCurrencyPushInfo{.m_tCurrency = {{rules::CURRENCY_TYPE::GOLD, 10}}});
    m_game.Step();
    m_game.Tap("OnRecasting");
    m_game.Step(3);
    m_game.Tap("OnConfirm");
    m_game.Step(3);
    // The fourth request names slot 3, the last one chosen.
    EXPECT_EQ(RecastSlots(), (std::vector<int32_t>{1, 2, 3, 3}));
}

TEST_F(RecastingTest, TheCountdownFollowsTheServersTimeAndAVanishedTreasureIsLeftAlone) {
    const int64_t now = model::GetServerTime();
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Hours run on past a day, so 100000 gives
    // 27:46:40, and a time that is reached or past shows nothing.
    for (const auto& [left, shown] : {std::pair(3725, "01:02:05"), {100000, "27:46:40"}, {0, ""}, {-5, ""}}) {
        PushLong(rules::TREASURE_RECAST_TIME, now + left);
        EXPECT_EQ(Text("m_labelTime"), shown) << left;
    }
    PushLong(rules::TREASURE_FREE_RECASTS, 2);
    EXPECT_EQ(Text("m_gratis"), "免费剩余2数");

    // The push removes the treasure on show, and the update that follows must leave the screen
    // standing without it.
    m_game.Receive(test::ItemPush({}, {IdOf(5008)}));
    Open(NOTIFY_TAG::VRECASTINGMAIN_UPDATE);
    EXPECT_EQ(m_game.Screen(), "VRecastingMain");
}

}  // namespace
}  // namespace view::treasure
