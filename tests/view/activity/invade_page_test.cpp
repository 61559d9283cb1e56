/*
 * Checks the invasion page: its countdown, the challenge button that follows it, the exchange of
 * the streak reward and the price in the silver popup. Show pushes one state of the invasion and
 * opens the page on it; the tests then move time, tap or answer a request, and look at the screen,
 * the model and what was sent.
 */
#include "harness/at_home.h"
#include "message/activity.h"
#include "model/activitypoints/activitypoints_manager.h"
#include "model/core/sync_timer.h"
#include "model/item/item_manager.h"
#include "view/activitypoints/activity_points_main.h"

namespace view::activity {
namespace {

using namespace message;

struct InvadePage : test::Fixture<test::AtHome> {
    InvadePage() : Fixture(launch::Options{.m_profile = test::VETERAN}) {}

    InvadeManager& Invade() const { return FindModel<ActivitypointsManager>().Invade(); }

    // The wait is in seconds from the server's present time; a negative one has already run out.
    void Show(int32_t wave, int64_t wait, int32_t result = 1) {
        HoldRequests();
        Receive(MsgAckInvadeInfo{.invadeInfo = {7, wave, 2, 1, GetServerTime() + wait, result}});
        Open(NOTIFY_TAG::VIEW_VACTIVITYPOINTSMAIN);
    }
};

TEST_F(InvadePage, TheCountdownHasNoHoursAndEndsInTheChallengeButton) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the page shows 02:05 and leaves out the
    // hour.
    Show(2, 3725, 2);
    Expect("受伤恢复中");
    Expect("02:05");
    Expect("2/3");
    EXPECT_FALSE(Find("m_drivingMen"));
    SkipTime(3725);
    Step(2);
    Tap("m_drivingMen");
    EXPECT_EQ(Sent<MsgDoInvadeChallenge>().size(), 1U);
}

TEST_F(InvadePage, BeatenWavesLeaveNoChallenge) {
    // A wave past the total means that all are beaten. The wait is over too, so the countdown is
    // not what keeps the button away.
    Show(Invade().m_Total + 1, -10);
    Expect("今日入侵抵御成功");
    Expect("请明日再来");
    Step(5);
    EXPECT_FALSE(Find("m_drivingMen"));
}

TEST_F(InvadePage, TheStreakRewardIsExchangedOnlyAfterConfirmingAndChangesAtOnce) {
    Show(1, 100);
    Tap("OnRefresh");
    Run("wait OnCancel\nexpect 谢礼刷新\ntap OnCancel\nstep 5");
    EXPECT_TRUE(Sent<MsgDoInvadeFreshReward>().empty());
    Tap("OnRefresh");
    Run("wait OnConfirm\ntap OnConfirm\nstep 2");
    ASSERT_EQ(Sent<MsgDoInvadeFreshReward>().size(), 1U);
    Receive(MsgAckInvadeFreshReward{.serialReward = 3});
    Step(2);
    EXPECT_EQ(Invade().m_invadeInfo.serialReward, 3);
    Expect("2/3");
}

// The silver's popup shows the wave's silver as its price; the item's own template keeps its sell price.
TEST_F(InvadePage, TheSilverIconShowsTheSilverWithoutChangingTheItem) {
    Show(1, 100);
    const rules::ItemTmpl& silver = *FindModel<ItemManager>().GetItemTmpl(Invade().m_nSilveritemid);
    // Copied before the tap, as silver refers to the model's own template and would follow a
    // change made there.
    const int32_t price = silver.m_nSellPrice;
    const std::string amount = base::FormatNumber(Invade().GetSilverNum());
    Expect(amount);
    Tap("m_selectMenu");
    Step(20);
    Expect(amount);
    EXPECT_EQ(silver.m_nSellPrice, price);
}

}  // namespace
}  // namespace view::activity
