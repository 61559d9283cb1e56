/*
 * Visits areas on the world map and checks the panel for the general found. The fixture holds back
 * requests and plays the server itself: it opens the window, sends the list of open areas and
 * waits for the map. From then on each answer a test receives stands for the result of a visit.
 */
#include "view/seektalents/world_map.h"

#include "harness/at_home.h"
#include "model/seektalents/seek_talents_manager.h"

namespace view::seektalents {
namespace {

struct SeekTalents : test::Fixture<test::AtHome> {
    SeekTalents() {
        // Has to come before the window opens, so that the tests' own answers are the ones that
        // count.
        HoldRequests();
        FindModel<SeekTalentsManager>().OpenMainWindow();
        Receive(message::MsgAckRequireSeekTalents{.m_nOpenList = 0x3});
        WaitFor("VWorldMap");
    }
};

TEST_F(SeekTalents, OnlyOpenAreasShowAndAnAdvancedVisitAsksNothing) {
    Expect("涿郡");
    ExpectNot("建业");
    // The area has no name to tap by, so the middle of its box is turned into world coordinates.
    const Node& area = CurLayer().Child(1);
    Tap(area.ToWorld({area.ContentSize().width / 2, area.ContentSize().height / 2}));
    Step(5);
    Tap("OnAdvSearch");
    // One request after one tap on the button: no question comes in between. The assertion also
    // guards the at(0) below.
    ASSERT_EQ(Sent<message::MsgDoVisitSeekTalents>().size(), 1U);
    EXPECT_EQ(Sent<message::MsgDoVisitSeekTalents>().at(0).m_nVisitType, message::VISIT_TYPE::Advance);

    Receive(message::MsgAckVisitSeekTalents{
        .m_nTmplID = 111, .m_sName = "许褚", .m_nStateid = 1, .m_nVisitType = message::VISIT_TYPE::Advance});
    Step(30);
    Expect("恭喜你找到了");
    Receive(message::MsgAckVisitSeekTalents{.m_nTmplID = 99999, .m_sName = "无名", .m_nStateid = 1});
    Step(5);
    ExpectNot("无名");  // a template that the pack lacks shows no panel
}

TEST_F(SeekTalents, TheFoundGeneralsFaceSinksIntoItsWindowAndAFamousOneSparkles) {
    Receive(message::MsgAckVisitSeekTalents{.m_nTmplID = 101, .m_sName = "赵云", .m_nStateid = 1});
    // Long enough for the face to finish sinking; the offset and opacity below are its resting
    // values.
    Step(90);
    const auto& window = *CurScene().Find<ScrollView>("m_FaceScrollView");
    EXPECT_FALSE(window.IsTouchEnabled());
    // The face's node itself has become the scroll view's container, so moving the offset moves
    // the face. Touch is off to keep the player from dragging it.
    ASSERT_EQ(window.Container(), CurScene().Find("m_FaceNodeNor"));
    EXPECT_EQ(window.Offset(), (Point{-98, -57}));
    EXPECT_EQ(window.Container()->Children().at(0)->Opacity(), 150);
    EXPECT_TRUE(CurScene().Find<Particles>("m_Effect2")->IsEmitting()) << "赵云 has four stars";
}

}  // namespace
}  // namespace view::seektalents
