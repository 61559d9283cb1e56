/*
 * Runs actions on nodes of a bare scene, one frame at a time, and checks what the nodes look like
 * and which callbacks were logged. A second is 60 frames, so Step(30) is half a second. Run merely
 * queues an action; its effects appear with the following Step. Callbacks write to a log that
 * TakeLog empties, so each check sees what was logged since the one before.
 */
#include "platform/action/actions.h"
#include "platform/scene/progress_bar.h"
#include "support/engine_fixture.h"

namespace platform {
namespace {

class ActionTest : public test::EngineFixture {
protected:
    std::shared_ptr<ProgressBar> m_node = Scene().Add<ProgressBar>();
};

TEST_F(ActionTest, TweensPassTheirMidpointAndEndExactly) {
    const auto x = [](ProgressBar& node) { return node.Position().x; };
    const auto opacity = [](ProgressBar& node) { return node.Opacity(); };
    // The expected values follow from the start x of 10. The Bezier midpoint is (10 + 3*50 + 3*90
    // + 10) / 8 = 55, and EaseIn has covered a quarter of its 100 units at half time, giving 35.
    // RotateTo goes from 350 to 10 through 180 rather than the short way, FadeOut starts from full
    // opacity whatever the node had, and ProgressTo stops at 100.
    const struct {
        Action action;
        std::function<double(ProgressBar&)> read;
        double middle, end;
    } cases[] = {
        {MoveTo(1, {30.1, 0}), x, 20.05, 30.1},
        {Spawn(MoveBy(1, {8, 0}), MoveBy(0.5, {4, 0})), x, 18, 22},
        {BezierTo(1, {50, 0}, {90, 0}, {10, 0}), x, 55, 10},
        {EaseIn(MoveTo(1, {110, 0})), x, 35, 110},
        {EaseOut(Sequence(MoveTo(0.5, {20, 0}), MoveTo(0.5, {120, 0}))), x, 70, 120},
        {Repeat(MoveBy(0.125, {1, 0}), 8), x, 14, 18},
        {RotateTo(1, 10), &Node::Rotation, 180, 10},
        {ScaleTo(1, -1, 3), &Node::ScaleY, 2, 3},
        {FadeTo(1, 200), opacity, 150, 200},
        {FadeOut(1), opacity, 128, 0},
        {TintTo(1, {255, 55, 0}), [](ProgressBar& node) { return node.Tint().g; }, 155, 55},
        {ProgressTo(1, 140), &ProgressBar::Percent, 70, 100},
    };
    for (const auto& [action, read, middle, end] : cases) {
        auto node = Scene().Add<ProgressBar>();
        node->SetX(10);
        node->SetRotation(350);
        node->SetOpacity(100);
        node->Run(action);
        Step(30);
        EXPECT_NEAR(read(*node), middle, 1e-6);
        Step(30);
        // The end is held to a far tighter bound than the middle: an action has to land on its
        // target, not near it.
        EXPECT_NEAR(read(*node), end, 1e-12);
        EXPECT_FALSE(node->HasActions());
    }
}

TEST_F(ActionTest, AnActionStartedInACallbackWaitsForTheNextFrame) {
    auto later = Scene().Add();
    // Gives the other node a running action, so it is already taking part in the frame in which
    // the callback adds one more.
    later->Run(Delay(1));
    m_node->Run(Sequence(Hide(), Delay(0), Call([&] { later->Run(Call(Note("inner"))); }), Call(Note("outer"))));
    EXPECT_TRUE(m_node->IsVisible());
    Step();
    EXPECT_EQ(TakeLog(), Lines{"outer"});
    Step();
    EXPECT_EQ(TakeLog(), Lines{"inner"});
}

TEST_F(ActionTest, RepeatsKeepTimeAndAnEndlessInstantRunsOnceAFrame) {
    int slow = 0, fast = 0, instant = 0;
    m_node->Every(8.0 / 30, [&] { ++slow; });
    m_node->Every(0.01, [&] { ++fast; });
    m_node->Run(RepeatForever(Call([&] { ++instant; })));
    // A period of 8/30 seconds is 16 frames, so the 30th call falls on frame 480 and not before.
    // The period of 0.01 is shorter than a frame, so several calls are made in one frame to reach
    // 800 in 8 seconds.
    Step(479);
    EXPECT_EQ(slow, 29);
    Step();
    EXPECT_EQ(std::tuple(slow, fast, instant), std::tuple(30, 800, 480));
}

TEST_F(ActionTest, StoppingFromInsideHaltsAtOnceButRemoveSelfLetsTheFrameFinish) {
    m_node->Run(Sequence(Call([&] { m_node->StopAction(1); }), Call(Note("stopped"))), 1);
    m_node->Run(Sequence(Delay(0.1), RemoveSelf(), Call(Note("removed"))), 2);
    Step();
    EXPECT_FALSE(m_node->IsRunning(1));
    EXPECT_TRUE(m_node->IsRunning(2));
    // The delay of 0.1 seconds ends on the sixth frame. The call after RemoveSelf still runs in
    // that frame, although the node has left its parent.
    Step(5);
    EXPECT_EQ(TakeLog(), Lines{"removed"});
    EXPECT_EQ(m_node->Parent(), nullptr);
}

TEST_F(ActionTest, ACallOfAnOwnerThatIsGoneIsSkippedAndAnErrorEndsOnlyItsOwnAction) {
    {
        base::Owner owner;
        m_node->Run(Sequence(Call(owner, Note("gone")), Call(Note("after"))));
    }
    // Three frames bring one error, so a repeating action that raises is dropped and not tried
    // again.
    m_node->Run(RepeatForever(Call([] { base::Raise("broken"); })));
    m_node->Run(Call(Note("other")));
    Step(3);
    EXPECT_EQ(TakeLog(), (Lines{"after", "other"}));
    EXPECT_EQ(TakeErrors(), Lines{"broken"});
}

TEST_F(ActionTest, AShakePutsTheNodeBackWhenItEndsOrIsStopped) {
    // Neither number is exact in binary, so adding and subtracting offsets could miss them by a
    // little; the comparisons below demand the very position saved.
    const Point rest{0.1, 33.3};
    m_node->SetPosition(rest);
    m_node->Run(Sequence(Shake(0.7, 20), Delay(1)), 12);
    Step(5);
    EXPECT_NE(m_node->Position(), rest);
    m_node->StopAction(12);
    EXPECT_EQ(m_node->Position(), rest);
    m_node->Run(Shake(0.7, 20));
    // 0.7 seconds are 42 frames.
    Step(42);
    EXPECT_EQ(m_node->Position(), rest);
}

}  // namespace
}  // namespace platform
