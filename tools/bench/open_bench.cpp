#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/openings.h"
#include "bench/settled.h"
#include "common/notify_dispatch.h"
#include "drive/game/headless_game.h"
#include "model/item/equipment_manager.h"
#include "model/item/treasure_manager.h"
#include "model/ranger/ranger_manager.h"
#include "model/scenario/scenario_manager.h"
#include "view/core/view_manager.h"
#include "view/smithy/handle_view.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using enum common::NOTIFY_TAG;
using model::FindModel;

struct Opening {
    std::string m_name;
    std::string_view m_screen;
    common::NOTIFY_TAG m_tag;
    common::Params (*m_params)();
};

rules::RangerPtr FirstRanger() {
    const auto& rangers = FindModel<model::RangerManager>().m_tRangerMap;
    return rangers.empty() ? nullptr : rangers.begin()->second;
}

int64_t FirstRangerId() {
    const rules::RangerPtr ranger = FirstRanger();
    return ranger ? ranger->m_nID : 0;
}

int64_t FirstTreasureId() {
    const rules::TreasureList treasures = FindModel<model::TreasureManager>().GetTreasureList();
    return treasures.empty() || !treasures.front() ? 0 : treasures.front()->m_nID;
}

common::Params NoParams() {
    return {};
}

// What a screen is told when it opens, as the screens and guides that open it tell it, for the veteran's first record
// of the kind; a screen missing here opens on its tag alone.
struct OpeningRow {
    common::NOTIFY_TAG m_tag;
    common::Params (*m_params)();
    // Where two screens share a name, the second's benchmark is named by this.
    std::string_view m_name = {};
};

const OpeningRow kOpenings[] = {
    {SCENARIO_OPEN,
     []() -> common::Params {
         const auto& scenarios = FindModel<model::ScenarioManager>().m_ScenarioTmpl;
         return {scenarios.empty() ? 0 : scenarios.begin()->first};
     }},
    {SMITHY_HANDLE_OPEN,
     []() -> common::Params {
         const rules::EquipmentList weapons = FindModel<model::EquipmentManager>().GetEquipmentList(
             model::EquipmentManager::FILTER_TYPE::WEAPON, true, 0);
         return {view::smithy::VSmithyHandle::REFINE, weapons.empty() ? nullptr : weapons.front()};
     }},
    {KUNGFU_VREALIZATION_OPEN, []() -> common::Params { return {FirstRanger()}; }},
    {PRACTICE_PRACTICE_UPGRADE, []() -> common::Params { return {FirstRangerId()}; }},
    {PRACTICE_PRACTICE_WAKE, []() -> common::Params { return {FirstRangerId()}; }},
    {VRECASTINGMAINSELECT_OPEN, []() -> common::Params { return {FirstRangerId()}; }},
    {VGROWNMAIN_OPEN, []() -> common::Params { return {FirstTreasureId()}; }},
    {VRECASTINGMAIN_OPEN, []() -> common::Params { return {FirstTreasureId()}; }},
    {EXPEDITION_LINEUP, NoParams, "VLineupMain/expedition"},
};

const OpeningRow* RowOf(common::NOTIFY_TAG tag) {
    for (const OpeningRow& row : kOpenings) {
        if (row.m_tag == tag) return &row;
    }
    return nullptr;
}

// From the tag to the first drawn frame of the screen, in a game that has not shown it yet, so nothing of it is cached.
void OpenScreen(benchmark::State& state, const Opening& opening) {
    for ([[maybe_unused]] auto iteration : state) {
        drive::HeadlessGame game({.m_profile = server::Profile::Veteran});
        game.Login();
        if (game.Screen() == opening.m_screen) game.Open(LINEUP_MAINVIEW_OPEN);
        game.Step(30);
        // In the game the screen that is left has been on show, so its pictures are painted before the opening.
        DrawSettled();
        const common::Params params = opening.m_params();
        const auto begin = Clock::now();
        common::NotifyDispatch::Instance().AddNotification(opening.m_tag, params);
        game.WaitUntil([&] { return game.Screen() == opening.m_screen; }, std::string(opening.m_screen));
        benchmark::DoNotOptimize(&platform::Engine::Current().Render());
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
    }
}

}  // namespace

// The battle and its result refuse to open without a battle: Frame/battle measures them.
void RegisterOpenings() {
    std::vector<Opening> openings;
    {
        const drive::HeadlessGame game({});
        for (const auto& binding : view::Views().Bindings()) {
            if (!binding.m_class->m_mayOpen()) continue;
            const OpeningRow* row = RowOf(binding.m_openType);
            const std::string_view name = row && !row->m_name.empty() ? row->m_name : binding.m_class->m_name;
            openings.push_back({fmt::format("Open/{}", name), binding.m_class->m_name, binding.m_openType,
                                row ? row->m_params : NoParams});
        }
    }
    for (const Opening& opening : openings) {
        benchmark::RegisterBenchmark(opening.m_name.c_str(), OpenScreen, opening)
            ->Iterations(3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace bench
