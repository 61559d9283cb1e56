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

// Every frame of the battle on the screen, stepped and drawn back to back, from the one after its screen has opened.
// The stand-in's work is left out: a headless frame waits for its answers, which in a window come on their own time.
std::vector<double> FrameSeconds(drive::HeadlessGame& game) {
    auto& combat = FindModel<CombatManager>();
    game.WaitFor("VCombat");
    platform::Engine::Current().Render();

    std::vector<double> frames;
    while (combat.m_curField && combat.m_curField->Record().m_nResult == rules::RESULT_TYPE::UNKNOWN) {
        const double served = game.SecondsServing();
        const auto begin = Clock::now();
        game.Step();
        platform::Engine::Current().Render();
        frames.push_back(std::chrono::duration<double>(Clock::now() - begin).count() -
                         (game.SecondsServing() - served));
    }
    return frames;
}

// Six awakened heroes a side, with their supers, talents and a learned skill.
std::vector<double> FullBattleFrames() {
    drive::HeadlessGame game({});
    auto& combat = FindModel<CombatManager>();
    const auto start = bench::FullBattle(FindModel<RangerManager>(), FindModel<KungfuManager>());
    combat.StartCombat({rules::PLAY_TYPE::PLAY_RECORD, rules::CreateRecord(combat.BattleContext(), start)});
    return FrameSeconds(game);
}

// A veteran's challenge of the third rival, as the arena screen starts it.
std::vector<double> ArenaBattleFrames() {
    drive::HeadlessGame game({.m_profile = server::Profile::Veteran});
    game.Login();
    // The first login of the day lands on the sign-in.
    game.WaitFor("VActivityMain");
    game.Tap("m_btnBarReturn");
    game.WaitFor("VMainMenu");
    game.Tap("m_building3");
    game.WaitFor("VArenaMain");
    game.Wait("OnTapEnemy:3");
    game.Tap("OnTapEnemy:3");
    game.WaitFor("m_btnChallenge");
    game.Tap("m_btnChallenge");
    return FrameSeconds(game);
}

double Mean(const std::vector<double>& frames) {
    return std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size());
}

// Both battles count as one: the mean and the slowest of all their frames.
void BattleFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const std::vector<double> full = FullBattleFrames();
        const std::vector<double> arena = ArenaBattleFrames();
        std::vector<double> frames = full;
        frames.insert(frames.end(), arena.begin(), arena.end());
        state.SetIterationTime(Mean(frames));
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["slowest_ms"] = std::ranges::max(frames) * 1000;
        state.counters["full_ms"] = Mean(full) * 1000;
        state.counters["arena_ms"] = Mean(arena) * 1000;
    }
}

BENCHMARK(BattleFrame)->Name("Frame/battle")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
