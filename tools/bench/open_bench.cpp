#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/openings.h"
#include "common/notify_dispatch.h"
#include "drive/game/headless_game.h"
#include "model/scenario/scenario_manager.h"
#include "view/core/view_manager.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using enum common::NOTIFY_TAG;

struct Opening {
    std::string_view m_screen;
    common::NOTIFY_TAG m_tag;
};

// What a screen is told when it opens; most open on their tag alone.
common::Params OpeningParams(common::NOTIFY_TAG tag) {
    if (tag != SCENARIO_OPEN) return {};
    const auto& scenarios = model::FindModel<model::ScenarioManager>().m_ScenarioTmpl;
    return {scenarios.empty() ? 0 : scenarios.begin()->first};
}

// From the tag to the first drawn frame of the screen, in a game that has not shown it yet, so nothing of it is cached.
void OpenScreen(benchmark::State& state, Opening opening) {
    for ([[maybe_unused]] auto iteration : state) {
        drive::HeadlessGame game({.m_profile = server::Profile::Veteran});
        game.Login();
        if (game.Screen() == opening.m_screen) game.Open(LINEUP_MAINVIEW_OPEN);
        game.Step(30);
        const common::Params params = OpeningParams(opening.m_tag);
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
            if (binding.m_class->m_mayOpen()) openings.push_back({binding.m_class->m_name, binding.m_openType});
        }
    }
    for (const Opening& opening : openings) {
        benchmark::RegisterBenchmark(fmt::format("Open/{}", opening.m_screen).c_str(), OpenScreen, opening)
            ->Iterations(3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace bench
