// Every screen of the screen table, against the pictures, members and timelines that the code asks for. The harness
// fails a test on a picture or timeline that the pack lacks, and a missing member is a script error.
#include "harness/game.h"
#include "model/item/equipment_manager.h"
#include "model/item/treasure_manager.h"
#include "model/ranger/ranger_manager.h"
#include "model/scenario/scenario_manager.h"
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

}  // namespace
