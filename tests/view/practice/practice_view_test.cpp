/*
 * Checks how the training screen lays out the rangers picked for a session and how it limits them.
 * The fixture fills a model from the owned rangers, registers a listener that builds the screen,
 * and then sends the opening notification. The test picks through the cells' own callbacks and
 * reads the row of heads by its x positions.
 */
#include "view/practice/practice_view.h"

#include "harness/at_home.h"
#include "model/ranger/ranger_manager.h"

namespace view::practice {
namespace {

// The game never creates the training model, so the test holds one and opens the screen itself.
struct Training : test::Fixture<test::AtHome> {
    Training() : Fixture({.m_profile = test::VETERAN}) {
        for (const auto& [id, ranger] : FindModel<RangerManager>().m_tRangerMap)
            m_practice.m_tRangerMap[id] = {.m_nID = id};
        m_trained = FindModel<RangerManager>().GetRangerList(0).front()->m_nID;
        // Must be registered before Open below, since this listener is what creates the screen.
        Listen(NOTIFY_TAG::PRACTICE_PRACTICE_MAINOPEN, [this] {
            m_screen = std::make_shared<VPracticeMain>(m_practice);
            CurLayer().AddChild(m_screen->create());
        });
        Open(NOTIFY_TAG::PRACTICE_PRACTICE_MAINOPEN, {0, m_trained, 1});
        Step(2);
    }

    void Listen(NOTIFY_TAG tag, std::function<void()> listener) { m_listener.Listen(tag, std::move(listener)); }
    std::vector<double> Heads() const {
        std::vector<double> xs;
        for (const NodePtr& head : Named("m_selectedrangers").Children()) xs.push_back(head->Position().x);
        return xs;
    }

    // Members are destroyed in reverse order, so the screen and the listener, whose callback
    // captures this, go before the model.
    PracticeManager m_practice;
    common::Listener m_listener;
    std::shared_ptr<VPracticeMain> m_screen;
    int64_t m_trained = 0;
};

TEST_F(Training, PicksStandInARowAroundTheMiddleAndASixthIsRefused) {
    std::vector<VPracticeSelectNode*> cells;
    CurScene().Visit([&](Node& node) {
        if (auto* cell = dynamic_cast<VPracticeSelectNode*>(&node)) cells.push_back(cell);
    });
    ASSERT_GE(cells.size(), 6U);
    const auto pick = [&](size_t index) {
        cells.at(index)->RunCallback("SelectNode");
        Step(2);
    };
    pick(0);
    // Heads stand 90 apart around 180: two are at 135 and 225, five run from 0 to 360.
    EXPECT_THAT(Heads(), testing::ElementsAre(180));
    pick(1);
    EXPECT_THAT(Heads(), testing::ElementsAre(135, 225));
    for (size_t index = 2; index < 5; ++index) pick(index);
    EXPECT_THAT(Heads(), testing::ElementsAre(0, 90, 180, 270, 360));
    pick(5);
    Expect("你选的太多啦啦啦啦");
    EXPECT_EQ(m_screen->Picks().size(), 5U);
    // Picking a chosen ranger again drops it; three remain and are centred anew.
    pick(0);
    pick(1);
    EXPECT_THAT(Heads(), testing::ElementsAre(90, 180, 270)) << "a dropped pick leaves the row";
}

}  // namespace
}  // namespace view::practice
