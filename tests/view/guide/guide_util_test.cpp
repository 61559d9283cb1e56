// The helpers that every guide step stands on: the two masks, the pointer's motion and the glow.
#include "view/guide/guide_util.h"

#include "harness/at_home.h"

namespace view::guide {
namespace {

// The mask with its 100 by 100 target goes into the overlays, and a second mask in the current
// layer counts what gets past it. The mask tests read the same two counters: m_taps for the
// callback, m_reachedBelow for touches let through.
struct GuideUtil : test::Fixture<test::AtHome> {
    GuideUtil() {
        m_mask = std::make_shared<Layer>();
        m_target = std::make_shared<Sprite>();
        m_target->SetContentSize({100, 100});
        m_target->SetPosition({480, 320});
        m_mask->AddChild(m_target);
        Overlays().AddChild(m_mask);
        // What lies below the mask, and counts the touches that reach it.
        m_below = AddPlainMask(CurLayer(), 0);
        // The comma counts the touch and then returns true, so the lower mask claims each touch
        // that reaches it.
        m_below->HandleTouches({.began = [this](const Touch&) { return ++m_reachedBelow, true; }});
    }

    LayerPtr m_mask;
    SpritePtr m_target;
    LayerPtr m_below;
    int m_taps = 0;
    int m_reachedBelow = 0;
};

TEST_F(GuideUtil, TheSwallowingMaskCountsOnlyATouchThatEndsOnTheShownTarget) {
    EnableTouchSwallow(*m_mask, m_target, [this] { ++m_taps; });
    m_target->SetVisible(false);
    Tap({480, 320});
    EXPECT_EQ(m_taps, 0);

    m_target->SetVisible(true);
    // The first drag starts on the target but ends off it and adds nothing; the second ends on it
    // and makes the count 1, wherever it began.
    Drag({480, 320}, {100, 100});
    Drag({100, 100}, {480, 320});
    EXPECT_EQ(m_taps, 1);
    Tap({480, 320});
    EXPECT_EQ(m_taps, 2);
    Tap({100, 600});
    EXPECT_EQ(m_taps, 2);
    EXPECT_EQ(m_reachedBelow, 0);
}

TEST_F(GuideUtil, TheCrossingMaskLetsATouchOnTheTargetThroughAndKeepsTheRest) {
    EnableTouchCross(*m_mask, m_target, [this] { ++m_taps; });
    // Here the start decides: the drag ends off the target, yet it is counted once and reaches the
    // layer below.
    Drag({480, 320}, {100, 100});
    EXPECT_EQ(m_taps, 1);
    EXPECT_EQ(m_reachedBelow, 1);
    Tap({100, 600});
    EXPECT_EQ(m_taps, 1);
    EXPECT_EQ(m_reachedBelow, 1);
}

TEST_F(GuideUtil, ThePointerBobsTheWayItPointsWithOneMotion) {
    for (const auto& [rotation, offset] :
         std::vector<std::pair<double, Point>>{{0, {0, -10}}, {180, {0, 10}}, {90, {10, 0}}}) {
        const auto pointer = std::make_shared<Sprite>();
        pointer->SetPosition({200, 200});
        pointer->SetRotation(rotation);
        m_mask->AddChild(pointer);
        PointerAction(*pointer);
        // The second call must not add to the first: with rotation 0 the pointer is at y = 190
        // after 12 steps, not further, and back at 200 after 24.
        PointerAction(*pointer);
        Step(12);
        EXPECT_NEAR(pointer->Position().x, 200 + offset.x, 0.5) << rotation;
        EXPECT_NEAR(pointer->Position().y, 200 + offset.y, 0.5) << rotation;
        Step(12);
        EXPECT_NEAR(pointer->Position().y, 200, 0.5) << rotation;
    }
}

TEST_F(GuideUtil, TheGlowTakesItsSpriteFromItsPlaceAndStaysDarkUntilStarted) {
    EXPECT_EQ(CreateGlowSprite("picture", m_target, {}), nullptr);
    const auto glow = CreateGlowSprite("sprite", m_target, {10, 20}, false);
    ASSERT_NE(glow, nullptr);
    // The glow replaces m_mask as the target's parent, so adding the glow to the overlays brings
    // the target with it.
    EXPECT_EQ(m_target->Parent(), glow.get());
    EXPECT_EQ(glow->Position(), (Point{10, 20}));
    EXPECT_EQ(glow->ChildByTag(GlowSprite::GLOW_SPR)->Opacity(), 0);
    Overlays().AddChild(glow);
    Step(30);
    EXPECT_EQ(glow->ChildByTag(GlowSprite::GLOW_SPR)->Opacity(), 0);
    glow->StartGlow(1, 100);
    Step(30);
    EXPECT_GT(glow->ChildByTag(GlowSprite::GLOW_SPR)->Opacity(), 0);
}

}  // namespace
}  // namespace view::guide
