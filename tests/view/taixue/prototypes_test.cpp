/*
 * Opens the earlier realization screen directly and checks what it draws from its parameters and
 * what it sends. A listener builds the screen when the notification comes, and the fixture keeps a
 * pointer to it so that the test can run its callback by name. Requests are held, so the learning
 * request stays unanswered.
 */
#include "view/taixue/prototypes.h"

#include "common/notify_dispatch.h"
#include "harness/at_home.h"
#include "message/kungfu.h"
#include "model/ranger/ranger_manager.h"

namespace view::taixue {
namespace {

// Nothing opens the earlier realization screen, so the test opens it on a notification that no screen is bound to.
struct PrototypeRealization : test::Fixture<test::AtHome> {
    PrototypeRealization() : Fixture({.m_profile = test::VETERAN}) {
        HoldRequests();
        m_listener.Listen(NOTIFY_TAG::PRACTICE_PRACTICE_MAINOPEN, [this] {
            m_screen = std::make_shared<VmainRealization>();
            CurLayer().AddChild(m_screen->create());
        });
    }

    common::Listener m_listener;
    std::shared_ptr<VmainRealization> m_screen;
};

TEST_F(PrototypeRealization, ShowsItsRangerAndTheGivenSlotsAndLearnsWithoutABook) {
    const rules::RangerPtr ranger = FindModel<RangerManager>().GetRangerList(0).front();
    // The parameters are the ranger's id and a shared list of two slot icons; they fill children 0
    // and 1 and leave child 2 hidden.
    Open(NOTIFY_TAG::PRACTICE_PRACTICE_MAINOPEN,
         {ranger->m_nID, std::make_shared<const std::vector<int32_t>>(std::vector<int32_t>{1301, 1302})});
    Step(2);
    ASSERT_NE(m_screen, nullptr);
    Expect(ranger->m_sName);
    const Node& slots = Named("node_slot");
    EXPECT_TRUE(slots.Child(0).IsVisible());
    EXPECT_TRUE(slots.Child(1).IsVisible());
    EXPECT_FALSE(slots.Child(2).IsVisible()) << "a slot without an icon stays as the layout has it";
    m_screen->RunCallback("OnStartPractice");
    ASSERT_EQ(Sent<message::MsgDoLearnKf>().size(), 1U);
    EXPECT_EQ(Sent<message::MsgDoLearnKf>().at(0).m_nRangerID, ranger->m_nID);
    // No book was chosen, which the request expresses as book 0.
    EXPECT_EQ(Sent<message::MsgDoLearnKf>().at(0).m_nBookID, 0);
}

}  // namespace
}  // namespace view::taixue
