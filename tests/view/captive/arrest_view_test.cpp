/*
 * Checks the captives' screen and the ranger card opened from it. Captive data is pushed or
 * altered in the models first and the screen is built afterwards, so it comes up with that data.
 * The checks then count its cards, tap its buttons and look at the popups and the way back.
 */
#include "view/captive/arrest_view.h"

#include "harness/at_home.h"
#include "model/ranger/ranger_manager.h"
#include "view/captive/captive_linfo.h"

namespace {

using namespace message;
using namespace view;
using namespace view::captive;

// Nothing opens the captives, so the test builds the screen itself, over the main screen.
struct ArrestView : test::Fixture<test::AtHome> {
    ArrestView() : Fixture(launch::Options{.m_profile = test::VETERAN}) {}

    // create() yields the node that goes into the scene, while m_screen keeps the screen object
    // itself for as long as the fixture lives.
    void Build() {
        m_screen = std::make_shared<VArrestView>();
        CurScene().AddChild(m_screen->create());
        Step(5);
    }

    std::shared_ptr<VArrestView> m_screen;
};

TEST_F(ArrestView, ShowsTheHeldAndTheWildAndMarksTheFillersEmpty) {
    Receive(MsgAckCaptive{.m_tCaptives = {{118, 1, 0, 0}}});
    Build();
    Expect("桃园起兵");
    Expect("25.5%");  // a rate of 255 per mille
    int empty = 0;
    int cards = 0;
    // Fillers are cards of the same type as captives, so both are counted and told apart by the
    // visible m_zanwu node.
    CurScene().Visit([&](Node& node) {
        auto* card = dynamic_cast<VListNode*>(&node);
        if (!card) return;
        ++cards;
        if (card->Member<Node>("m_zanwu")->IsVisible()) ++empty;
    });
    EXPECT_EQ(cards, 4);
    EXPECT_EQ(empty, 1) << "three captives are listed at level 30, and one filler";
}

TEST_F(ArrestView, GoingToAClosedStageOnlyToasts) {
    // Gives the same closed stage to all captives, so it does not matter which one the tapped
    // button belongs to.
    for (auto& [id, tmpl] : FindModel<CaptiveManager>().m_tCaptiveTmplMap) tmpl.m_nPointsid = 0x10808;
    Build();
    Run("tap m_btnCheck\nstep 5\nexpect 关卡尚未开启!");
    // A refused jump must not leave a way back, or a later return would lead to a screen that was
    // never left.
    EXPECT_EQ(Views().GetReturnView(), nullptr);
}

TEST_F(ArrestView, TheCardAndItsDetailButtonShowTheCaptivesRanger) {
    Receive(MsgAckCaptive{.m_tCaptives = {{118, 1, 0, 0}}});
    Build();
    // The expected name is read from the template of captive 118, so the test does not depend on
    // the wording of the data.
    const std::string name = FindModel<RangerManager>().GetRangerTmpl(118)->m_sName;
    for (const char* control : {"m_btnDetail", "m_btnCard"}) {
        SCOPED_TRACE(control);
        Tap(control);
        Step(10);
        const auto card = FindPopup<VCaptiveLinfo>();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->Member<Label>("m_labelName")->Text(), name) << "the held captive comes first";
        // Closed before the second control is tried, or FindPopup could find the first control's
        // card and pass without a new one.
        card->Close();
        Step(2);
    }
}

}  // namespace
