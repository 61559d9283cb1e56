// A screen that refuses in its `create` leaves the town on show and current, with its controls, however the screen is
// bound to open.
#include "harness/at_home.h"
#include "rules/item/item.h"
#include "view/core/view.h"

namespace view {
namespace {

using enum NOTIFY_TAG;

// A tag that no screen is bound to, through which a test binds a screen's transition anew.
constexpr NOTIFY_TAG REBOUND = NOTIFY_TAG::POPUP_OPEN;

struct Refusal {
    std::string_view m_screen;
    NOTIFY_TAG m_open;
    Params m_params;
};

// Each screen whose `create` can give nothing, asked for as it then does.
std::vector<Refusal> Refusals() {
    return {
        {"VDrawRanger", DRAWRANGER_MAINVIEW_OPEN, {}},                                     // still shut
        {"VArenaMain", ARENA_MAINVIEW_OPEN, {}},                                           // still shut
        {"VGrownMain", VGROWNMAIN_OPEN, {int64_t{987654}}},                                // no such treasure
        {"VRecastingMain", VRECASTINGMAIN_OPEN, {int64_t{987654}}},                        // no such treasure
        {"VSmithyHandle", SMITHY_HANDLE_OPEN, {1, std::make_shared<rules::Equipment>()}},  // no piece
        {"VScenario", SCENARIO_OPEN, {987654}},  // no such dialogue, and nothing to hand over to
    };
}

const ScreenClass& BoundClass(std::string_view name) {
    for (const ViewManager::Binding& binding : Views().Bindings()) {
        if (binding.m_class->m_name == name) return *binding.m_class;
    }
    throw std::logic_error(fmt::format("no screen {} is bound", name));
}

TEST(RefusedOpening, LeavesTheTownOnShowWithItsControlsForEveryTransition) {
    for (const Refusal& refusal : Refusals()) {
        for (const TRANSITION_TYPE transition : {TRANSITION_TYPE::NONE, TRANSITION_TYPE::FADEINOUT}) {
            SCOPED_TRACE(fmt::format("{} {}", refusal.m_screen, static_cast<int>(transition)));
            test::AtHome game({.m_test = server::TestProfile{.m_guides = {1, 2, 3, 4, 5}}});
            game.Step(60);
            Views().SetView(&BoundClass(refusal.m_screen), REBOUND, transition);
            const NodePtr town = Views().m_curLayer;
            const auto& changes = game.Record(VIEW_CHANGE);

            game.Open(refusal.m_open, refusal.m_params);
            game.Step(60);
            EXPECT_TRUE(changes.empty());
            EXPECT_EQ(game.Screen(), "VMainMenu");
            EXPECT_EQ(Views().m_curLayer, town);
            EXPECT_TRUE(town->IsShown());
            // Its controls are there to be tapped, and lead where they did.
            game.Tap("m_btnBattle");
            game.Step(60);
            EXPECT_EQ(changes.size(), 1U);
            EXPECT_NE(game.Screen(), "VMainMenu");
        }
    }
}

}  // namespace
}  // namespace view
