#include "view/upgrade/wake_view.h"

#include "harness/at_home.h"
#include "message/upgrade.h"
#include "model/ranger/ranger_manager.h"
#include "server/features/items.h"
#include "server/stand_in.h"

namespace view::upgrade {
namespace {

struct WakeScreen : test::Fixture<test::AtHome> {
    WakeScreen() {
        m_id = FindModel<RangerManager>().m_tRangerMap.begin()->first;
        Open(NOTIFY_TAG::PRACTICE_PRACTICE_WAKE, {m_id});
        Step(2);
    }

    void Give(int32_t tmplId, int32_t amount) {
        GetStandIn().EditPlayers([&](server::Player& player) { player.Get<server::Items>().Add(tmplId, amount); });
        // The edit is made on the server's side, so frames pass before the screen is opened again.
        Step(2);
        Open(NOTIFY_TAG::PRACTICE_PRACTICE_WAKE, {m_id});
        Step(2);
    }

    static std::vector<std::string> Cells() {
        std::vector<std::string> counts;
        for (const NodePtr& cell : Named("m_temlist").Children()) {
            const auto label = cell->Find<Label>("m_anteil");
            // A missing label and a hidden one both give "", so the result has one entry for each
            // child and empty places can be compared too.
            counts.push_back(label && label->IsVisible() ? label->Text() : "");
        }
        return counts;
    }

    int64_t m_id = 0;
};

TEST_F(WakeScreen, TheButtonWaitsForEveryItemAndTheSuccessShowsBeforeAndAfter) {
    EXPECT_THAT(Cells(), testing::ElementsAre("0/2", "", "", "")) << "one requirement and three empty places";
    EXPECT_FALSE(Named<MenuItem>("my_wake").IsEnabled());
    Give(1101, 2);
    EXPECT_THAT(Cells(), testing::ElementsAre("2/2", "", "", ""));
    ASSERT_TRUE(Named<MenuItem>("my_wake").IsEnabled()) << "exactly enough is enough";

    const auto& guided = Record(NOTIFY_TAG::PRACTICE_PRACTICE_GUIDE);
    Tap("my_wake");
    Step(10);
    Expect("觉醒成功");
    Expect("无双：LV1");
    Expect("LV2");
    EXPECT_EQ(FindModel<RangerManager>().GetRanger(m_id)->m_tTmpl->m_nAwakenum, 2);
    Tap(Point{480, 320});
    Step(2);
    // Counted only after the tap that closes the success display; the recording began before the
    // waking.
    EXPECT_EQ(guided.size(), 1U);
    ExpectNot("觉醒成功");
}

TEST_F(WakeScreen, TheGuideMayWakeEvenWhileTheButtonIsDisabled) {
    HoldRequests();
    VWakeView* screen = CurScreen<VWakeView>();
    ASSERT_NE(screen, nullptr);
    // No items were given, so the cell would read "0/2", and still one request goes out.
    screen->OnWake();
    EXPECT_EQ(Sent<message::MsgDoWake>().size(), 1U);
}

}  // namespace
}  // namespace view::upgrade
