#include "view/drawranger/draw_ranger_view.h"

#include "harness/at_home.h"
#include "harness/gated.h"
#include "message/drawranger.h"
#include "message/playerparam.h"
#include "model/core/sync_timer.h"
#include "model/drawranger/draw_ranger_manager.h"
#include "model/upgrade/upgrade_manager.h"
#include "rules/player/player_params.h"
#include "view/drawranger/draw_result.h"

namespace view::drawranger {
namespace {

using message::DrawResult;

struct RecruitScreen : test::Fixture<test::AtHome> {
    RecruitScreen() { Open(NOTIFY_TAG::DRAWRANGER_MAINVIEW_OPEN); }

    // Both times are seconds from the server's present, so 300 puts a free draw five minutes away.
    // The page need not show them until something refreshes it, such as a draw's reply.
    void PushTimes(int64_t runeIn, int64_t goldIn) {
        message::MsgPushPlayerParam push{
            .m_tParamMap = {{rules::DRAWRANGER_PARAM_RUNEFREETIME, GetServerTime() + runeIn},
                            {rules::DRAWRANGER_PARAM_GOLDFREETIME, GetServerTime() + goldIn}}};
        push.m_nType = MSG_TAG::PLAYERPARAMLONG_PUSH;
        Receive(push);
    }

    static bool IsDotShown(int draw) { return Named("m_reddot").Child(draw).IsVisible(); }
    // Looks through the direct children of the current layer and gives null once the result has
    // closed, which is how the tests tell that it has gone.
    static VDrawRangerResult* Result() {
        for (const NodePtr& child : CurLayer().Children())
            if (auto* result = dynamic_cast<VDrawRangerResult*>(child.get())) return result;
        return nullptr;
    }
};

TEST_F(RecruitScreen, ANewcomersCheapDrawIsFreeAndItsGoldDrawADayAway) {
    Step(2);
    EXPECT_TRUE(IsDotShown(1));
    Expect("本次免费!");
    EXPECT_FALSE(IsDotShown(2));
    EXPECT_EQ(TextOf("m_countdowTTF"), "24:00:00");

    // `Sent` gathers requests over the whole test, so the counts run on: one after the free draw,
    // still one while the gold draw's question is open, two once it is confirmed, three after the
    // paid cheap draw.
    Tap("m_btnDraw1");
    WaitFor("m_btnClose");
    ASSERT_EQ(Sent<message::MsgDoDrawRanger>().size(), 1U) << "no question for the cheap draw";
    EXPECT_EQ(FindModel<DrawRangerManager>().m_DrawHistory.drawPrice, 0);
    Tap("m_btnClose");
    Step(2);

    Tap("m_btnDraw2");
    Step(10);
    Expect("元宝点将");
    EXPECT_EQ(Sent<message::MsgDoDrawRanger>().size(), 1U) << "a paid gold draw asks first";
    Tap("m_btnConfirm");
    WaitFor("m_btnClose");
    ASSERT_EQ(Sent<message::MsgDoDrawRanger>().size(), 2U);
    EXPECT_EQ(FindModel<DrawRangerManager>().m_DrawHistory.drawPrice, 20);
    Tap("m_btnClose");
    Step(2);

    VDrawRanger* screen = CurScreen<VDrawRanger>();
    ASSERT_NE(screen, nullptr);
    screen->OnDraw(1);  // as the guide would: the cheap draw is paid now, and still asks nothing
    EXPECT_EQ(Sent<message::MsgDoDrawRanger>().size(), 3U);
    EXPECT_EQ(FindModel<DrawRangerManager>().m_DrawHistory.drawPrice, 2000);
}

TEST_F(RecruitScreen, CountdownsDropTheHoursOfTheCheapDrawOnly) {
    const auto cases = std::to_array<std::tuple<int64_t, int64_t, std::string, std::string>>({
        {3900, 25 * 3600, "05:00", "25:00:00"},
        {9, 9, "00:09", "00:00:09"},
    });
    for (const auto& [rune, gold, runeText, goldText] : cases) {
        PushTimes(rune, gold);
        Receive(message::MsgAckDrawRanger{});  // a draw's reply refreshes the page
        Step(2);
        EXPECT_EQ(TextOf("m_countTTF"), runeText);
        EXPECT_EQ(TextOf("m_countdowTTF"), goldText);
    }
    // Long enough to outlast the nine seconds of the last case, so that both draws fall due while
    // the page is open.
    Step(60 * 10);
    EXPECT_TRUE(IsDotShown(1));
    EXPECT_TRUE(IsDotShown(2));
    EXPECT_EQ(TextOf("m_countdowTTF"), "");
}

TEST_F(RecruitScreen, TenDrawsRevealTheirRangersOneTapAtATimeAndContinueFromTheFirstPack) {
    HoldRequests();
    FindModel<DrawRangerManager>().DrawRanger(2, 3, 140);
    const DrawResult pills{1, 1001, 2, 0};
    // Two of the five results get a reveal of their own: the ranger 111, and the item whose last
    // field is 106 instead of 0. The three pills are passed over, so two taps lead to the page of
    // all results.
    Receive(message::MsgAckDrawRanger{.resultmap = {pills, {5, 111, 1, 0}, pills, {1, 2006, 10, 106}, pills}});
    Step(2);
    for (const std::string name : {"许褚", "诸葛亮"}) {
        ASSERT_NE(Result(), nullptr);
        // The buttons stay hidden until the last reveal has been tapped away, or a draw could be
        // continued with rangers still unseen.
        EXPECT_FALSE(Named("m_menunode").IsVisible()) << name;
        Expect(name);
        Tap(Point{480, 320});
        Step(2);
    }
    ASSERT_NE(Result(), nullptr);
    EXPECT_TRUE(Named("m_nodeTenResult").IsVisible());
    EXPECT_TRUE(Named("m_menunode").IsVisible());
    EXPECT_FALSE(Named("m_nodeTenResult").Child(6).IsVisible()) << "five results, ten cards";
    Tap(Point{480, 320});
    EXPECT_NE(Result(), nullptr) << "the last step waits for its buttons";

    Tap("m_btnContinue");
    ASSERT_EQ(Sent<message::MsgDoDrawRanger>().size(), 2U) << "a paid draw repeats without a question";
    // The first request was made with 3 as its second argument, so a pack of 1 here shows that the
    // repeat starts over instead of copying it.
    EXPECT_EQ(Sent<message::MsgDoDrawRanger>().back().m_nPackID, 1);
    Step(2);
    EXPECT_EQ(Result(), nullptr);
}

TEST_F(RecruitScreen, OnlyATwoStarRangerKeepsTheLightAndTheBurst) {
    HoldRequests();
    for (const auto& [tmpl, keepsLight, turns] : std::to_array<std::tuple<int32_t, bool, bool>>({
             {111, true, false},  // two stars
             {101, false, true},  // three
         })) {
        Receive(message::MsgAckDrawRanger{.resultmap = {{5, tmpl, 1, 0}}});
        Step(2);
        ASSERT_NE(Result(), nullptr);
        // The light is told by its scale, not by its visibility: a three-star ranger's has shrunk
        // below one half by now.
        EXPECT_EQ(Named("m_light").ScaleX() > 0.5, keepsLight) << tmpl;
        EXPECT_EQ(Named("m_continuedLight").IsVisible(), turns) << tmpl;
        // Closing the result lets the next reply open a fresh one, so the second case does not
        // read the nodes of the first.
        Tap("m_btnClose");
        Step(2);
    }
}

TEST_F(RecruitScreen, AFreeDrawTurnedPaidAsksBeforeItContinues) {
    HoldRequests();
    FindModel<DrawRangerManager>().DrawRanger(1, 1, 0);
    // Must come before the reply: the draw was made at price 0, and by the time its result offers
    // to continue, the next free one is 300 seconds off.
    PushTimes(300, 3600);
    Receive(message::MsgAckDrawRanger{.resultmap = {{1, 1001, 2, 0}}});
    Step(2);
    Tap("m_btnContinue");
    Step(10);
    Expect("进行一次点将");
    EXPECT_EQ(Sent<message::MsgDoDrawRanger>().size(), 1U);
    EXPECT_EQ(Result(), nullptr) << "the result closes at once";
}

TEST(RecruitDot, ComesBackInTheTownWhenTheFreeDrawFallsDue) {
    test::AtHome game;
    game.Step(2);
    EXPECT_TRUE(game.Named("m_drawranger").IsVisible()) << "a newcomer's cheap draw is free";
    game.Open(NOTIFY_TAG::DRAWRANGER_MAINVIEW_OPEN);
    game.Step(2);
    game.Tap("m_btnDraw1");
    game.WaitFor("m_btnClose");
    game.Tap("m_btnClose");
    game.Reopen();
    game.Step(5);
    EXPECT_FALSE(game.Named("m_drawranger").IsVisible());
    // The town stays open from here on, so the dot has to come back by itself and not because the
    // screen was built anew.
    game.SkipTime(300);
    game.Step(120);
    EXPECT_TRUE(game.Named("m_drawranger").IsVisible());
}

// The dot shares its building's lock: while recruitment is shut, a free draw that is due lights nothing.
TEST(RecruitDot, StaysDarkWhileRecruitmentIsShut) {
    const test::GuidePack pack(
        fmt::format(R"(<guide id="1" opentag="{}"/>)", static_cast<int>(common::MGR_TAG::DRAWRANGER)));
    test::AtHome game({.m_content = pack.Path(), .m_test = test::TUTORIAL});
    game.Step(2);
    // Without this the dot could be dark just because no free draw was due, and the lock would go
    // untested.
    ASSERT_TRUE(model::FreeDrawDue());
    EXPECT_FALSE(game.Named("m_drawranger").IsVisible());
}

// The guide opens the screen without asking about the lock, so the screen asks itself.
TEST(LockedRecruitment, ToastsAndLeavesTheTownAsItIs) {
    test::ExpectShutUntilItsGuide(common::MGR_TAG::DRAWRANGER, NOTIFY_TAG::DRAWRANGER_MAINVIEW_OPEN);
}

}  // namespace
}  // namespace view::drawranger
