// The monkey notices by itself the dead ends that it cannot tap its way out of: a mask that takes every touch while
// the highlight it lets through looks touchable, and a screen that stays one colour.
#include "drive/game/monkey.h"
#include "harness/at_home.h"
#include "view/guide/guide_util.h"

namespace {

using platform::Node;

struct DeadEnds : test::Fixture<test::AtHome> {
    DeadEnds() : test::Fixture<test::AtHome>(launch::Options{.m_profile = test::VETERAN}) {}

    // Fails unless the monkey gives up, saying why.
    void ExpectMonkeyStops(std::string_view why) {
        try {
            drive::PlayMonkey(*this, 1, 2000);
        } catch (const drive::Failure& failure) {
            EXPECT_THAT(failure.what(), testing::HasSubstr(why));
            return;
        }
        ADD_FAILURE() << "the monkey played on";
    }
};

TEST_F(DeadEnds, AMaskThatTakesEveryTouchAroundAHighlightThatSeemsWithinReach) {
    Node& scene = view::CurScene();
    view::guide::AddPlainMask(scene, view::guide::GUIDE_PRIORITY, 200);
    // Drawn above the mask, so a touch would seem to reach it; the mask takes it all the same.
    auto highlight = std::make_shared<Node>();
    highlight->SetName("m_sprTouch");
    highlight->SetContentSize({80, 80});
    highlight->SetPosition(440, 280);
    scene.AddChild(highlight, 201);
    ExpectMonkeyStops("every touch went to a mask");
}

TEST_F(DeadEnds, AScreenOfOneColourThatStays) {
    // Over everything, and deaf, so the buttons below still take their taps.
    view::CurScene().AddChild(std::make_shared<platform::ColorLayer>(platform::kBlack), 10000);
    ExpectMonkeyStops("the screen stayed blank");
}

}  // namespace
