/*
 * Sends presses and releases through the engine's input and checks which layers hear them, and in
 * what order. Listen builds layers that log what they receive; Press and Release feed one event,
 * step a frame and return the lines logged since the last take. The answer given to a press
 * decides who hears the rest of that touch, so the tests read each press and its release together.
 */
#include "support/engine_fixture.h"

namespace platform {
namespace {

class TouchTest : public test::EngineFixture {
protected:
    LayerPtr Listen(Node& parent, const std::string& name, int priority, bool claims = true, bool swallows = false) {
        auto layer = parent.Add<Layer>();
        layer->HandleTouches({.priority = priority,
                              .swallows = swallows,
                              .began = [this, name, claims](const Touch&) { return m_log.push_back(name), claims; },
                              .moved = Note(name + " moved"),
                              .ended = Note(name + " ended"),
                              .cancelled = Note(name + " cancelled")});
        return layer;
    }

    Lines Press(Point point = {10, 10}) {
        m_engine.GetInput().Press(point);
        Step();
        return TakeLog();
    }

    Lines Release(Point point = {10, 10}) {
        m_engine.GetInput().Release(point);
        Step();
        return TakeLog();
    }
};

// Priority outweighs depth: "urgent" lies lowest with Z -9 and still comes first. A child counts
// as above its parent unless its Z is negative, hence "menu", "dimmer", "behind".
TEST_F(TouchTest, TheLowestPriorityHearsFirstAndAmongEqualsTheOneOnTop) {
    Listen(Scene(), "urgent", -5)->SetZ(-9);
    auto dimmer = Listen(Scene(), "dimmer", 0);
    Listen(*dimmer, "menu", 0);
    Listen(*dimmer, "behind", 0)->SetZ(-1);
    // Being invisible does not silence a layer, unlike switching its touches off or detaching it.
    Listen(Scene(), "hidden", 3)->SetVisible(false);
    Listen(Scene(), "off", 0)->SetTouchEnabled(false);
    Listen(Scene(), "detached", 0)->Detach();
    EXPECT_EQ(Press(), (Lines{"urgent", "menu", "dimmer", "behind", "hidden"}));
}

TEST_F(TouchTest, OnlyClaimantsHearTheRestAndOnlyAClaimSwallows) {
    Listen(Scene(), "declines", 1, false, true);
    auto claims = Listen(Scene(), "claims", 2);
    Listen(Scene(), "swallows", 3, true, true);
    Listen(Scene(), "below", 4);
    EXPECT_EQ(Press(), (Lines{"declines", "claims", "swallows"}));
    // The list of claimants and its order are fixed at the press: the new priority does not put
    // this layer behind "swallows", and the newcomer is not asked.
    claims->SetTouchPriority(9);
    Listen(Scene(), "newcomer", 0);
    // The release point differs from the press point, so a move is reported before the end.
    EXPECT_EQ(Release({20, 10}), (Lines{"claims moved", "swallows moved", "claims ended", "swallows ended"}));
    EXPECT_EQ(Release(), Lines{});
}

TEST_F(TouchTest, LayersRemovedOrCancelledInMidTouchHearNoMore) {
    Node* screen = Scene().Add().get();
    // There is no began handler, yet the touch counts as claimed. The end handler takes its own
    // layer and its sibling "removed" out while the touch is being delivered, so the sibling never
    // logs its end.
    screen->Add<Layer>()->HandleTouches({.ended = [screen](const Touch&) { screen->RemoveFromParent(); }});
    Listen(*screen, "removed", 1);
    auto cancelled = Listen(Scene(), "item", 2);
    Press();
    m_engine.Touches().CancelFor(*cancelled);
    EXPECT_EQ(Release(), Lines{"item cancelled"});
}

TEST_F(TouchTest, GoingToTheBackgroundCancelsTheTouch) {
    m_engine.Hooks().background = Note("background");
    Listen(Scene(), "layer", 0);
    Press();
    m_engine.SetInBackground(true);
    // Repeating the state does nothing: the hook and the cancellation each appear once, and the
    // later release has no touch to end.
    m_engine.SetInBackground(true);
    EXPECT_EQ(Release(), (Lines{"background", "layer cancelled"}));
}

// A guide's crossing mask: it looks at where a touch begins, passes one on its target to the control below it, and
// claims, and so swallows, every other.
TEST_F(TouchTest, ASwallowingLayerThatDeclinesATouchLetsItThrough) {
    Listen(Scene(), "control", 0);
    auto mask = Scene().Add<Layer>();
    mask->HandleTouches({.priority = -100, .swallows = true, .began = [this](const Touch& touch) {
                             const bool onTarget = touch.position.x < 50;
                             if (onTarget) m_log.emplace_back("mask saw");
                             return !onTarget;
                         }});
    EXPECT_EQ(Press({10, 10}), (Lines{"mask saw", "control"}));
    // The release is far off the target, but the mask declined at the press and has no more say in
    // this touch.
    EXPECT_EQ(Release({200, 10}), (Lines{"control moved", "control ended"}));
    EXPECT_EQ(Press({100, 10}), Lines{});
    EXPECT_EQ(Release({100, 10}), Lines{});
}

TEST_F(TouchTest, AskingWhoWouldBeReachedTouchesNobody) {
    auto corner = Scene().Add<Layer>();
    // The layer swallows just where it covers: x = 50 stops at it, while x = 150 passes on to the
    // ground.
    corner->HandleTouches({.swallows = true, .covers = [](Point point) { return point.x < 100; }});
    auto ground = Listen(Scene(), "ground", 1);
    EXPECT_EQ(m_engine.Touches().ReachedAt({50, 0}), std::vector{corner});
    EXPECT_EQ(m_engine.Touches().ReachedAt({150, 0}), std::vector{ground});
    EXPECT_EQ(TakeLog(), Lines{});
}

}  // namespace
}  // namespace platform
