#include <benchmark/benchmark.h>

#include <chrono>

#include "common/notify_dispatch.h"
#include "drive/game/headless_game.h"

namespace {

using Clock = std::chrono::steady_clock;
using enum common::NOTIFY_TAG;

struct Opening {
    const char* m_screen;
    common::NOTIFY_TAG m_tag;
};

// The screens that open without parameters; the battle and its result have Frame/battle.
constexpr Opening kOpenings[] = {
    {"VMainMenu", PLAYER_MAINMENU_OPEN},   {"VChapter", VCHAPTER_OPEN_WORLDMAP},  {"VRangerList", RANGER_LISTVIEW_OPEN},
    {"VLineupMain", LINEUP_MAINVIEW_OPEN}, {"VsetupMain", PLAYER_MAINMENU_SETUP}, {"VBackpackmain", BACKPACK_OPEN},
};

// From the tag to the first drawn frame of the screen, in a game that has not shown it yet, so nothing of it is cached.
void OpenScreen(benchmark::State& state, Opening opening) {
    for ([[maybe_unused]] auto iteration : state) {
        drive::HeadlessGame game({.m_profile = server::Profile::Veteran});
        game.Login();
        if (game.Screen() == opening.m_screen) game.Open(LINEUP_MAINVIEW_OPEN);
        game.Step(30);
        const auto begin = Clock::now();
        common::NotifyDispatch::Instance().AddNotification(opening.m_tag);
        game.WaitUntil([&] { return game.Screen() == opening.m_screen; }, opening.m_screen);
        benchmark::DoNotOptimize(&platform::Engine::Current().Render());
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
    }
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const Opening& opening : kOpenings) {
        benchmark::RegisterBenchmark((std::string("Open/") + opening.m_screen).c_str(), OpenScreen, opening)
            ->Iterations(3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
