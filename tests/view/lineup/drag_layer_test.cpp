/*
 * Plays touches on a VDragLayer and checks which drag sources and drop targets it calls, and in
 * what order. Sources, targets and the callback at a drag's end write to one log, m_calls. Gesture
 * plays one press through to its release or cancel, then hands the log over and empties it, so a
 * test can play several in a row.
 */
#include "view/lineup/drag_layer.h"

#include "harness/game.h"
#include "platform/scene/clip.h"

namespace view::lineup {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DragLayerTest : public testing::Test {
protected:
    static constexpr Point ON_SOURCE{50, 50};
    static constexpr Point ON_TARGET{300, 100};

    NodePtr AddSource(const std::string& name, bool declines = false, int priority = 0) {
        NodePtr source = AddBox({0, 0});
        const auto done = [this](bool dropped, bool accepted) {
            m_calls.push_back(fmt::format("{} {}", dropped, accepted));
        };
        m_layer->RegisterDragHandle(
            *source,
            [=, this]() -> VDragLayer::Drag {
                // Logged before the answer, so a source that declines still shows as asked; its
                // null node passes the question on to the next source.
                m_calls.push_back(name);
                return {declines ? nullptr : std::make_shared<FloatingNode>(), done};
            },
            priority);
        return source;
    }

    NodePtr AddBox(Point corner) {
        NodePtr box = m_engine.Scene().Add();
        box->SetPosition(corner);
        box->SetContentSize({100, 100});
        return box;
    }

    // Gives the calls that the gesture caused.
    std::vector<std::string> Gesture(Point strayed, int frames, std::optional<Point> release) {
        TouchList& touches = m_engine.Touches();
        touches.Begin(ON_SOURCE);
        touches.Move(ON_SOURCE + strayed);
        m_engine.Step(frames);
        release ? touches.End(*release) : touches.Cancel();
        m_engine.Step(10);
        // However the gesture ended, no floating node may stay behind on the layer.
        EXPECT_THAT(m_layer->Children(), IsEmpty());
        return std::exchange(m_calls, {});
    }

    Engine m_engine{{.contentDir = base::DefaultContentDir()}};
    std::shared_ptr<VDragLayer> m_layer = m_engine.Scene().Add<VDragLayer>();
    std::vector<std::string> m_calls;
};

TEST_F(DragLayerTest, OnlyASteadyPressStartsADrag) {
    AddSource("source");
    m_layer->RegisterDropHandle(*AddBox({200, 0}), [this](FloatingNode& node) {
        m_calls.push_back(node.IsOnScene() && node.Position() == ON_TARGET ? "drop" : "stray drop");
        return false;
    });

    // Four frames are too short a press. Straying counts by axis: 6 on one axis prevents the drag,
    // while 5 on both does not, though that is about 7.1 away.
    EXPECT_THAT(Gesture({}, 4, ON_SOURCE), IsEmpty());
    EXPECT_THAT(Gesture({0, 6}, 10, ON_TARGET), IsEmpty());
    EXPECT_THAT(Gesture({5, -5}, 10, ON_TARGET), ElementsAre("source", "drop", "true false"));
    // The target reaches from 200 to 300 in x, so ON_TARGET is its very corner and still hits; one
    // unit further misses.
    EXPECT_THAT(Gesture({}, 10, ON_TARGET + Point{1, 0}), ElementsAre("source", "false false"));
    EXPECT_THAT(Gesture({}, 10, std::nullopt), ElementsAre("source", "false false"));
}

TEST_F(DragLayerTest, SourcesInSightAreAskedInOrderUntilOneGivesANode) {
    // Lower priority numbers are asked first, then earlier registrations: this source comes first
    // but has priority 1, so it is never reached.
    AddSource("late", false, 1);
    AddSource("hidden")->SetVisible(false);
    const NodePtr setAside = AddSource("set aside");
    setAside->Detach();
    m_engine.Scene().Add<RectClip>(Size{20, 20})->AddChild(AddSource("clipped"));
    AddSource("declines", true);
    AddSource("takes");
    AddSource("never asked");

    EXPECT_THAT(Gesture({}, 10, ON_SOURCE), ElementsAre("declines", "takes", "false false"));
}

TEST_F(DragLayerTest, ASecondTouchDuringADragIsIgnored) {
    AddSource("source");
    m_engine.Touches().Begin(ON_SOURCE);
    m_engine.Step(10);
    // The first drag must outlive the refused touch, with its source asked once and its end
    // reported once.
    EXPECT_FALSE(m_layer->OnTouchBegan({ON_SOURCE, ON_SOURCE, ON_SOURCE}));
    m_engine.Step(10);
    m_engine.Touches().End(ON_SOURCE);

    EXPECT_THAT(m_calls, ElementsAre("source", "false false"));
}

}  // namespace
}  // namespace view::lineup
