#include "platform/graphics/side_by_side.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace platform {
namespace {

// Every part runs once in each run, however many more parts there are than threads, and all have run by the time the
// run returns, even where one part is slow; runs asked for by two threads at once take turns.
TEST(SideBySide, RunsEveryPartOnceBeforeItReturns) {
    SideBySide& threads = SideBySide::Shared();
    const auto runs = [&threads] {
        for (int round = 0; round < 200; ++round) {
            std::vector<std::atomic<int>> runsOf(20);
            threads.Run(20, [&](int part) {
                if (part == round % 20) std::this_thread::sleep_for(std::chrono::microseconds(200));
                runsOf[part].fetch_add(1);
            });
            for (const std::atomic<int>& count : runsOf) ASSERT_EQ(count.load(), 1);
        }
    };
    std::thread other(runs);
    runs();
    other.join();
}

}  // namespace
}  // namespace platform
