#include <benchmark/benchmark.h>

#include <chrono>
#include <numeric>

#include "bench/full_battle.h"
#include "drive/game/headless_game.h"
#include "model/combat/combat_manager.h"
#include "model/kungfu/kungfu_manager.h"
#include "model/ranger/ranger_manager.h"

namespace {

using namespace model;
using Clock = std::chrono::steady_clock;

// Every frame of a shown battle, stepped and drawn back to back, from the one after its screen has opened.
std::vector<double> FrameSeconds() {
    drive::HeadlessGame game({});
    auto& combat = FindModel<CombatManager>();
    const auto start = bench::FullBattle(FindModel<RangerManager>(), FindModel<KungfuManager>());
    combat.StartCombat({rules::PLAY_TYPE::PLAY_RECORD, rules::CreateRecord(combat.BattleContext(), start)});
    game.WaitFor("VCombat");
    platform::Engine::Current().Render();

    std::vector<double> frames;
    while (combat.m_curField->Record().m_nResult == rules::RESULT_TYPE::UNKNOWN) {
        const auto begin = Clock::now();
        game.Step();
        platform::Engine::Current().Render();
        frames.push_back(std::chrono::duration<double>(Clock::now() - begin).count());
    }
    return frames;
}

void BattleFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const std::vector<double> frames = FrameSeconds();
        const auto count = static_cast<double>(frames.size());
        state.SetIterationTime(std::accumulate(frames.begin(), frames.end(), 0.0) / count);
        state.counters["frames"] = count;
        state.counters["slowest_ms"] = std::ranges::max(frames) * 1000;
    }
}

BENCHMARK(BattleFrame)->Name("Frame/battle")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
