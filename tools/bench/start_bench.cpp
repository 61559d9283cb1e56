#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <string>

#include "bench/settled.h"
#include "bench/start_up.h"
#include "drive/game/headless_game.h"

extern char** environ;

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// From exec to the login screen drawn: the loader, SDL and the fonts started, the game and the stand-in made, every
// manager, table and configuration file read, and the first frame of the login screen painted. The process's end is
// not in it.
void StartUp(benchmark::State& state) {
    std::string self = "/proc/self/exe";
    std::string argument(kStartUpRun);
    std::array<char*, 3> arguments{self.data(), argument.data(), nullptr};
    for ([[maybe_unused]] auto iteration : state) {
        std::array<int, 2> pipe{};
        if (::pipe(pipe.data()) != 0) return state.SkipWithError("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipe[0]);
        const auto begin = Clock::now();
        pid_t child = 0;
        const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipe[1]);
        char said = 0;
        const bool drawn = spawned == 0 && read(pipe[0], &said, 1) == 1;
        const auto end = Clock::now();
        close(pipe[0]);
        int status = 0;
        if (spawned == 0) waitpid(child, &status, 0);
        if (!drawn || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return state.SkipWithError("the game did not start");
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    }
}

BENCHMARK(StartUp)->Name("Start/login")->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int RunStartUp() {
    drive::HeadlessGame game({});
    game.Wait("OnStart");
    DrawSettled();
    std::fputs("drawn\n", stdout);
    std::fflush(stdout);
    return 0;
}

}  // namespace bench
