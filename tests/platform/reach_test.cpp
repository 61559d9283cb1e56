/*
 * Asks whether a touch would get through to a node, with other touch handlers laid over it. The
 * fixture shows a button on the left and a mark on the right, and `Reached` puts both answers in
 * one string.
 */
#include "platform/input/reach.h"
#include "platform/control/node_query.h"
#include "platform/stage.h"

namespace platform {
namespace {

class ReachTest : public test::Stage {
protected:
    ReachTest() {
        Show(R"(<layer><button at='100 100' size='80 40' on='OnGo'/>
            <sprite name='m_mark' picture='red.png' at='600 300'/></layer>)");
    }

    std::string Reached() {
        Node& button = *FindInView(m_engine.Scene(), "OnGo").at(0);
        return std::string(IsWithinReach(m_engine, button) ? "button" : "-") +
               (IsWithinReach(m_engine, *Member("m_mark")) ? " mark" : " -");
    }
};

TEST_F(ReachTest, WhatAMaskCoversIsOutOfReach) {
    EXPECT_EQ(Reached(), "button mark");
    const auto mask = m_engine.Scene().Add<Layer>();
    // Handled ahead of the button, the mask swallows touches left of 300: the button at 100 is
    // lost, the mark at 600 is not.
    mask->HandleTouches({.priority = -100, .swallows = true, .covers = [](Point point) { return point.x < 300; }});
    EXPECT_EQ(Reached(), "- mark");
    mask->SwallowTouches(-100);
    EXPECT_EQ(Reached(), "- -");
    // A handler that does not swallow hides nothing.
    mask->SetSwallows(false);
    EXPECT_EQ(Reached(), "button mark");
}

TEST_F(ReachTest, AButtonUnderAnotherIsOutOfReach) {
    EXPECT_EQ(Reached(), "button mark");
    // `Show` adds this layout over the first. The small button covers just the middle of the 80 by
    // 40 one, which is enough.
    Show("<layer><button at='100 100' size='20' on='OnOther'/></layer>");
    EXPECT_EQ(Reached(), "- mark");
}

}  // namespace
}  // namespace platform
