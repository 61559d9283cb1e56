#include <benchmark/benchmark.h>

#include <chrono>
#include <numeric>
#include <thread>

#include "bench/full_battle.h"
#include "drive/game/headless_game.h"
#include "model/combat/combat_manager.h"
#include "model/kungfu/kungfu_manager.h"
#include "model/ranger/ranger_manager.h"

namespace {

using namespace model;
using Clock = std::chrono::steady_clock;

bool InBattle() {
    const auto& combat = FindModel<CombatManager>();
    return combat.m_curField && combat.m_curField->Record().m_nResult == rules::RESULT_TYPE::UNKNOWN;
}

// Draws the frames as a window does, from before the battle starts, which paints ahead what it will show, to its
// screen.
void DrawUntilTheBattle(drive::HeadlessGame& game, bool paced) {
    auto& engine = platform::Engine::Current();
    game.WaitUntil(
        [&] {
            engine.Render(platform::LatePictures::ShowStandIn);
            if (paced) std::this_thread::sleep_for(std::chrono::duration<double>(platform::kFrameTime));
            return game.Screen() == "VCombat";
        },
        "the battle screen");
}

// Every frame of the battle on the screen, from the one after its screen has opened, drawn as a window draws them.
// The stand-in's work is left out: a headless frame waits for its answers, which in a window come on their own time.
// Back to back, the frames come six times as fast as the game's, and the painting threads fall behind. Paced, they come
// as the game's own loop runs them: a frame every 1/60 s, with a catching up after a stall, and the time between the
// frames left to the painting threads; each figure is then one round of the loop, its frames stepped and one drawing.
std::vector<double> FrameSeconds(drive::HeadlessGame& game, bool paced) {
    using platform::kFrameTime;
    constexpr auto kPeriod = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameTime));

    std::vector<double> frames;
    auto next = Clock::now();
    while (InBattle()) {
        if (paced) std::this_thread::sleep_until(next);
        const double served = game.SecondsServing();
        const auto begin = Clock::now();
        next = std::max(next, begin - platform::kMostFramesCaughtUp * kPeriod);
        do {
            game.Step();
            next += kPeriod;
        } while (paced && next <= begin && InBattle());
        platform::Engine::Current().Render(platform::LatePictures::ShowStandIn);
        frames.push_back(std::chrono::duration<double>(Clock::now() - begin).count() -
                         (game.SecondsServing() - served));
    }
    return frames;
}

// Six awakened heroes a side, with their supers, talents and a learned skill.
std::vector<double> FullBattleFrames(bool paced) {
    drive::HeadlessGame game({});
    auto& combat = FindModel<CombatManager>();
    const auto start = bench::FullBattle(FindModel<RangerManager>(), FindModel<KungfuManager>());
    platform::Engine::Current().Render(platform::LatePictures::ShowStandIn);
    combat.StartCombat({rules::PLAY_TYPE::PLAY_RECORD, rules::CreateRecord(combat.BattleContext(), start)});
    DrawUntilTheBattle(game, paced);
    return FrameSeconds(game, paced);
}

// A veteran's challenge of the third rival, as the arena screen starts it.
std::vector<double> ArenaBattleFrames(bool paced) {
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
    DrawUntilTheBattle(game, paced);
    return FrameSeconds(game, paced);
}

double Mean(const std::vector<double>& frames) {
    return std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size());
}

// Both battles count as one: the mean and the slowest of all their frames.
void BattleFrame(benchmark::State& state, bool paced) {
    for ([[maybe_unused]] auto iteration : state) {
        const std::vector<double> full = FullBattleFrames(paced);
        const std::vector<double> arena = ArenaBattleFrames(paced);
        std::vector<double> frames = full;
        frames.insert(frames.end(), arena.begin(), arena.end());
        state.SetIterationTime(Mean(frames));
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["slowest_ms"] = std::ranges::max(frames) * 1000;
        state.counters["full_ms"] = Mean(full) * 1000;
        state.counters["arena_ms"] = Mean(arena) * 1000;
    }
}

BENCHMARK_CAPTURE(BattleFrame, back_to_back, false)
    ->Name("Frame/battle")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BattleFrame, paced, true)
    ->Name("Frame/battle/paced")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
