/*
 * Builds small node trees under the fixture's scene and checks how they draw, place, move and let
 * go of their nodes. Callbacks write names to a shared log, and frames pass only through `Step`,
 * so the log that `TakeLog` returns shows which callbacks ran and in what order. The live and
 * update counts are compared with values taken at the start of a test, since the scene may hold
 * some of its own.
 */
#include "platform/action/actions.h"
#include "platform/scene/cross_fade.h"
#include "platform/scene/sprite.h"
#include "support/engine_fixture.h"

namespace platform {
namespace {

using NodeTest = test::EngineFixture;

TEST_F(NodeTest, DrawsByZThenArrivalButFindsTheEarliestAddedTag) {
    auto add = [&](const char* name, int z) {
        auto node = std::make_shared<Node>();
        node->SetName(name);
        Scene().AddChild(node, z, 7);
    };
    add("top", 5);
    add("first", 0);
    add("second", 0);
    add("behind", -1);
    Scene().SetName("parent");
    Scene().Visit([&](Node& node) { m_log.push_back(node.Name()); });
    // The parent draws between its negative children and the rest; equal z keeps the order of
    // arrival, so "first" precedes "second".
    EXPECT_EQ(TakeLog(), (Lines{"behind", "parent", "first", "second", "top"}));
    // All four share tag 7. "top" is found because it was added first, although it is drawn last.
    EXPECT_EQ(Scene().ChildByTag(7)->Name(), "top");
    EXPECT_EQ(Scene().Child(7).Name(), "top");
    // One that must be there and is not, or is of another kind, is a script error of the line that asked.
    for (int tag : {7, 8}) {
        try {
            // Tag 7 finds a plain `Node`, not a `Sprite`, and tag 8 finds nothing; both give the
            // same message.
            Scene().Child<Sprite>(tag);
            ADD_FAILURE() << tag;
        } catch (const base::ScriptError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(fmt::format("\"parent\" has no child tagged {}", tag)));
            EXPECT_THAT(error.Origin(), testing::HasSubstr("node_test.cpp"));
        }
    }

    Scene().RemoveChildByTag(8);
    // Neither removal changes anything: no child has tag 8, and a grandchild is not the scene's
    // own child. Hence 4 children remain, and "first" keeps its one.
    Scene().RemoveChild(Scene().Find("first")->Add());
    EXPECT_EQ(Scene().Children().size(), 4U);
    EXPECT_EQ(Scene().Find("first")->Children().size(), 1U);
    EXPECT_THROW(Scene().AddChild(nullptr), base::ScriptError);
    // Adding the scene below its own child would close a loop, so it is refused.
    EXPECT_THROW(Scene().Find("first")->AddChild(Scene().shared_from_this()), base::ScriptError);
}

TEST_F(NodeTest, ChildrenFollowTheAnchorMirroringAndClockwiseTurnOfTheirParent) {
    auto parent = Scene().Add();
    parent->SetContentSize({100, 40});
    parent->SetAnchor({0.5, 0.5});
    parent->SetPosition(300, 200);
    parent->SetScaleX(-2);
    auto child = parent->Add();
    child->SetPosition(60, 20);
    // The anchor lies at (50, 20) in the parent, so the child is 10 to its right; scaled by -2
    // that is 20 to the left, 300 - 20 = 280.
    EXPECT_EQ(child->ToWorld({}), (Point{280, 200}));
    EXPECT_EQ(parent->BoundingBox(), (Rect{200, 180, 200, 40}));

    parent->SetRotation(90);
    // A clockwise quarter turn swings the offset (-20, 0) to (0, 20).
    EXPECT_NEAR((child->ToWorld({}) - Point{300, 220}).Length(), 0, 1e-9);
    EXPECT_TRUE(parent->Contains({300, 290}));
    parent->SetScale(0);
    // At scale 0 the box has no area, so not even its own position is inside.
    EXPECT_FALSE(parent->Contains({300, 200}));
}

TEST_F(NodeTest, DetachingPausesASubtreeAndRemovingStopsIt) {
    auto parent = Scene().Add();
    auto child = parent->Add();
    child->SetVisible(false);
    child->SetUpdate(Note("update"));
    child->After(2 * kFrameTime, Note("timer"));
    child->After(3 * kFrameTime, Note("late"));
    Step();
    parent->Detach();
    Step(10);
    Scene().AddChild(parent);
    Step();
    parent->RemoveFromParent();
    Scene().AddChild(parent);
    Step(10);
    // The hidden child still updates. Its timers count only attached frames: one before the
    // detaching and one after it make the 2 that "timer" needs. "late" needs a third, but the
    // removal has dropped it.
    EXPECT_EQ(TakeLog(), (Lines{"update", "update", "timer"}));
}

TEST_F(NodeTest, AChildMovesStraightFromItsOldParentsList) {
    const auto from = Scene().Add();
    const auto to = Scene().Add();
    from->Add()->SetName("first");
    from->Add()->SetName("second");
    to->AddChild(from->Children().front());  // the pointer lives in the list that the move erases it from
    ASSERT_EQ(to->Children().size(), 1U);
    EXPECT_EQ(to->Children()[0]->Name(), "first");
    EXPECT_EQ(to->Children()[0]->Parent(), to.get());
    ASSERT_EQ(from->Children().size(), 1U);
    EXPECT_EQ(from->Children()[0]->Name(), "second");
    EXPECT_EQ(from->Children()[0]->Parent(), from.get());
}

TEST_F(NodeTest, ANodeThatRemovesItsWholeScreenInACallbackLivesToTheEndOfTheFrame) {
    const int before = Node::LiveCount();
    const int updates = Node::UpdateCount();
    const int actions = ActionRunner::LiveCount();
    // Plain pointers, so that the test itself does not keep the screen alive after its removal.
    Node* screen = Scene().Add().get();
    Node* node = screen->Add().get();
    node->SetUpdate([this, screen, node, line = std::string(40, 'x')](double) {
        screen->RemoveFromParent();
        // Reads the function's own captured string after the removal; 40 characters normally lie
        // on the heap, where a memory checker would notice an early release.
        node->SetName(line);
        m_log.push_back(std::to_string(screen->Children().size()));
    });
    screen->Add()->SetUpdate(Note("sibling"));
    screen->Run(Call(Note("action")));
    Step();
    // Both children are still in the detached screen, but neither the sibling's update nor the
    // action runs any more.
    EXPECT_EQ(TakeLog(), Lines{"2"});
    EXPECT_EQ(Node::LiveCount(), before);
    EXPECT_EQ(Node::UpdateCount(), updates);
    EXPECT_EQ(ActionRunner::LiveCount(), actions);
}

TEST_F(NodeTest, AnUpdateFunctionMayReplaceItself) {
    const int updates = Node::UpdateCount();
    Scene().SetUpdate([this, line = std::string("the first function, long enough for the heap")](double) {
        Scene().SetUpdate(Note("second"));
        // Characters 4 to 8 are "first", read from the old function's capture after it has been
        // replaced. The new function starts with the next frame.
        m_log.push_back(line.substr(4, 5));
    });
    Step(3);
    EXPECT_EQ(TakeLog(), (Lines{"first", "second", "second"}));
    EXPECT_EQ(Node::UpdateCount(), updates + 1);
    Scene().SetUpdate(nullptr);
    EXPECT_EQ(Node::UpdateCount(), updates);
}

TEST_F(NodeTest, ACrossFadeLeavesOnlyTheNewScreenAndANewOneFinishesTheLast) {
    auto red = Scene().Add<ColorLayer>(Color{255, 0, 0});
    red->SwallowTouches(0);
    auto blue = std::make_shared<ColorLayer>(Color{0, 0, 255});
    CrossFade(Scene(), red, blue, 0.5);
    EXPECT_EQ(ColorAt(5, 5), "ff0000");
    // The outgoing screen stops taking touches as soon as the fade begins.
    EXPECT_TRUE(m_engine.Touches().InOrder().empty());
    Step(15);
    // 15 frames are half of 0.5 seconds, so red and blue are mixed evenly.
    EXPECT_EQ(ColorAt(5, 5), "80007f");

    auto green = std::make_shared<ColorLayer>(Color{0, 255, 0});
    CrossFade(Scene(), blue, green, 0.5);
    // The second fade starts from blue at full strength, with no red left over from the unfinished
    // one.
    EXPECT_EQ(ColorAt(5, 5), "0000ff");
    Step(30);
    EXPECT_EQ(Scene().Children(), std::vector<NodePtr>{green});
}

}  // namespace
}  // namespace platform
