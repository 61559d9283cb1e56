// Every screen of the screen table, against the pictures, members and timelines that the code asks for, and at rest.
// The harness fails a test on a picture or timeline that the pack lacks, and a missing member is a script error.
#include "harness/game.h"
#include "model/item/equipment_manager.h"
#include "model/item/treasure_manager.h"
#include "model/ranger/ranger_manager.h"
#include "model/scenario/scenario_manager.h"
#include "platform/graphics/canvas.h"
#include "view/core/view_manager.h"

namespace {

using test::Game;

// What a screen needs to be told when it opens; a screen that opens on its tag alone needs no line here.
common::Params OpeningParams(common::NOTIFY_TAG tag) {
    if (tag == common::NOTIFY_TAG::SCENARIO_OPEN) {
        const auto& scenarios = model::FindModel<model::ScenarioManager>().m_ScenarioTmpl;
        return {scenarios.empty() ? 0 : scenarios.begin()->first};
    }
    // The strengthen screen shows a piece, feeding and recasting a treasure.
    if (tag == common::NOTIFY_TAG::SMITHY_HANDLE_OPEN)
        return {1, model::FindModel<model::EquipmentManager>().GetEquipmentList().front()};
    if (tag == common::NOTIFY_TAG::VGROWNMAIN_OPEN || tag == common::NOTIFY_TAG::VRECASTINGMAIN_OPEN)
        return {model::FindModel<model::TreasureManager>().GetTreasureList().front()->m_nID};
    const auto& rangers = model::FindModel<model::RangerManager>().m_tRangerMap;
    if (tag == common::NOTIFY_TAG::PRACTICE_PRACTICE_UPGRADE || tag == common::NOTIFY_TAG::PRACTICE_PRACTICE_WAKE)
        return {rangers.begin()->first};
    if (tag == common::NOTIFY_TAG::KUNGFU_VREALIZATION_OPEN) return {rangers.begin()->second};
    return {};
}

// Screens that the table refuses to open from the town are reached by the road that opens them: the battle and
// its result, by a campaign battle.
TEST(EveryScreen, OpensFromTheTownWithAllThatItAsksFor) {
    Game game(test::VETERAN);
    game.Login();
    const auto bindings = view::Views().Bindings();
    ASSERT_FALSE(bindings.empty());
    std::set<std::string_view> shown;
    for (const auto& binding : bindings) {
        SCOPED_TRACE(std::string(binding.m_class->m_name));
        if (!binding.m_class->m_mayOpen()) continue;
        game.Open(binding.m_openType, OpeningParams(binding.m_openType));
        game.Step(60);
        if (game.Screen() == binding.m_class->m_name) shown.insert(binding.m_class->m_name);
        game.Open(common::NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
        game.WaitFor("VMainMenu");
    }
    // A screen may send a request as it goes, such as the expedition lineup; its answer comes a frame later.
    game.Run(
        "step 5\ntap OnBattle\nwait VChapter\nwait OnCombat\ntap OnCombat\nwait VCombat\nwait VCombatResult\nstep "
        "120\n");
    shown.insert({"VCombat", "VCombatResult"});
    for (const auto& binding : bindings)
        EXPECT_TRUE(shown.contains(binding.m_class->m_name)) << binding.m_class->m_name;
}

platform::DrawList Frame() {
    platform::Canvas canvas;
    platform::Engine::Current().Scene().Render(canvas);
    return canvas.TakeCommands();
}

struct Rest {
    // Frames whose picture differs from the one before.
    int drawn = 0;
    // Frames in which something ran that may have changed the scene.
    int stirred = 0;
};

// Over two seconds. A frame that nothing stirred must draw as the one before, or the window would miss a change.
Rest Watch(Game& game) {
    Rest rest;
    platform::Engine& engine = platform::Engine::Current();
    platform::DrawList last = Frame();
    engine.TakeStillness();
    for (int frame = 0; frame < 120; ++frame) {
        game.Step();
        const bool still = engine.TakeStillness();
        platform::DrawList next = Frame();
        rest.drawn += next != last;
        rest.stirred += !still;
        EXPECT_TRUE(!still || next == last) << "frame " << frame << " changed the picture unstirred";
        last = std::move(next);
    }
    return rest;
}

// A still screen draws nothing, and runs nothing that would make the window record its frame again. The screens that
// move draw, and the ones that look at a countdown or a scroll in every frame run code, but draw only what changed.
TEST(EveryScreen, AtRestDrawsNothing) {
    // The town's walkers and leaves, the campaign's figures, the lineup's drawer as it opens, the awakening's swinging
    // arrow, the arena's champions, the recruiting hall's light, the expedition's map.
    const std::set<std::string_view> moving = {"VMainMenu", "VChapter",   "VScenario",   "VLineupMain",
                                               "VWakeView", "VArenaMain", "VDrawRanger", "VExpeditionMain"};
    // The login's looping timeline, which at rest moves nothing in sight, and the countdowns that look at the clock.
    const std::set<std::string_view> looking = {"VLoginMainView", "VTaixueMainView", "VRecastingMain"};
    Game game(test::VETERAN);
    game.Login();
    game.Step(120);
    EXPECT_EQ(Watch(game).drawn, 0) << "the sign-in tab, over the town";
    for (const auto& binding : view::Views().Bindings()) {
        const std::string_view name = binding.m_class->m_name;
        SCOPED_TRACE(std::string(name));
        if (!binding.m_class->m_mayOpen()) continue;
        game.Open(binding.m_openType, OpeningParams(binding.m_openType));
        game.Step(120);
        const Rest rest = Watch(game);
        EXPECT_TRUE(moving.contains(name) || rest.drawn == 0) << rest.drawn << " frames drawn";
        EXPECT_TRUE(moving.contains(name) || looking.contains(name) || rest.stirred == 0)
            << rest.stirred << " frames stirred";
        game.Open(common::NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
        game.WaitFor("VMainMenu");
    }
}

}  // namespace
