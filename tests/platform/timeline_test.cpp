/*
 * Plays timelines declared in layout XML and checks the poses, calls and removals they cause frame
 * by frame. Handlers are registered by name before a layout is loaded, and the calls that fire are
 * read back from m_log. Time is counted in steps of a sixtieth of a second, so 30 steps reach a
 * call at 0.5.
 */
#include "platform/stage.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TimelineTest : public test::Stage {
protected:
    TimelineTest() { Record({"OnStart", "OnMiddle", "OnEnd"}); }

    // The "by" track is relative to the node's own place, so "show" moves it from (100, 40) to
    // (100, 100). OnEnd has no time and fires at the end of the timeline, although it is written
    // before OnMiddle.
    NodePtr BuildBoard() {
        return Load(R"(<layer><node name="m_board" at="100 100"/>
            <timeline name="show">
              <track node="m_board" by="0: 0 -60; 1: 0 0" visible="0: false; 0.25: true"/>
              <call on="OnEnd"/><call at="0.5" on="OnMiddle"/>
            </timeline>
            <timeline name="hide"><track node="m_board" opacity="0"/><call on="OnStart"/></timeline>
          </layer>)",
                    *this);
    }

    OUTLET(Node, m_board);
};

TEST_F(TimelineTest, PosesAtOnceWaitsForTheSceneAndCallsOnTime) {
    const NodePtr root = BuildBoard();
    Play("show");
    // Outside the scene no time passes: the first pose is set by Play, and 100 frames neither move
    // the node nor fire a call.
    m_driver.Step(100);
    EXPECT_EQ(m_board->Position(), (Point{100, 40}));
    EXPECT_FALSE(m_board->IsVisible());

    m_engine.Scene().AddChild(root);
    m_driver.Step(29);
    EXPECT_THAT(m_log, IsEmpty());
    m_driver.Step();
    // Halfway through the second: 40 + 60 * 0.5 = 70.
    EXPECT_NEAR(m_board->Position().y, 70, 1e-3);
    EXPECT_TRUE(m_board->IsVisible());
    // The last key of the visibility track, at 0.25, is behind, so the second half must not
    // overwrite this.
    m_board->SetVisible(false);
    m_driver.Step(30);
    EXPECT_THAT(m_log, ElementsAre("OnMiddle", "OnEnd"));
    EXPECT_EQ(m_board->Position(), (Point{100, 100}));
    EXPECT_FALSE(m_board->IsVisible()) << "a track at rest leaves its node alone";
}

TEST_F(TimelineTest, PlayingAnotherDropsThePendingCallsEvenFromInsideOne) {
    // Replaces the recording handler, which is why OnMiddle is absent from the log; OnEnd was
    // still pending and is dropped.
    On("OnMiddle", [this] { Play("hide"); });
    m_engine.Scene().AddChild(BuildBoard());
    Play("show");
    m_driver.Step(100);
    EXPECT_THAT(m_log, ElementsAre("OnStart"));
    EXPECT_EQ(m_board->Opacity(), 0);
}

TEST_F(TimelineTest, EachCopyKeepsItsOwnCallbackAndMayRemoveItself) {
    std::array<NodePtr, 2> toasts;
    for (NodePtr& toast : toasts) {
        // The slot is emptied first, and the temporary holds the pointer until the removal
        // returns. A further loop would call through null, so removal has to stop the timeline.
        On("DesSelf", [&toast] { std::exchange(toast, nullptr)->RemoveFromParent(); });
        toast = Show(
            R"(<node><timeline name="t" auto="true" loop="true" length="1"><call on="DesSelf"/></timeline></node>)");
        m_driver.Step(40);
    }
    // The first toast has had 80 frames and passed its end at 60; the second has had 40.
    EXPECT_TRUE(!toasts[0] && toasts[1]);
    m_driver.Step(200);
    EXPECT_THAT(m_engine.Scene().Children(), IsEmpty());
}

TEST_F(TimelineTest, SubLayoutsAndAnimationsRunBesideTheRootsTimeline) {
    m_pack.Write("ccb/sub.xml", R"(<node name="m_board"><animate rotation="0: 0; 1: 60" loop="true"/>
        <timeline name="spark" length="0.25" next="glow"/>
        <timeline name="glow" loop="true"><call at="0.5" on="OnMiddle"/></timeline></node>)");
    Show(R"(<layer><include file="ccb/sub.ccbi"/><timeline name="show"><call at="1" on="OnEnd"/></timeline></layer>)");
    Play("show");
    Play("spark");
    m_driver.Step(90);
    // The spark lasts 0.25 and hands over to the glow, which calls at 0.75 and, looping, at 1.25;
    // the root's own call falls between them at 1.
    EXPECT_THAT(m_log, ElementsAre("OnMiddle", "OnEnd", "OnMiddle"));
    // After 1.5 seconds the looped turn is halfway through its second round: 60 * 0.5 = 30.
    EXPECT_NEAR(m_board->Rotation(), 30, 1e-3);

    EXPECT_FALSE(Play(*m_board, "show"));
    EXPECT_THAT(MissingTimelines(), ElementsAre("show"));
}

}  // namespace
}  // namespace platform
