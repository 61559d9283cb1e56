#include "platform/graphics/side_by_side.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

namespace platform {
namespace {

using namespace std::chrono_literals;

// Counts how often each part is done and kept; `Stall` may hold a thread in the middle of a part.
class Counted : public SideBySide::Parts {
public:
    explicit Counted(int count) : Parts(count), done(count), kept(count) {}

    std::vector<std::atomic<int>> done;
    std::vector<std::atomic<int>> kept;

private:
    void Do(int part) override {
        Stall(part);
        done[part].fetch_add(1);
    }
    void Keep(int part) override { kept[part].fetch_add(1); }
    virtual void Stall(int /*part*/) {}
};

// Every part is kept once in each run, however many more parts there are than threads, and all are kept by the time
// the run returns, even where one part is slow; runs asked for by two threads at once take turns.
TEST(SideBySide, KeepsEveryPartOnceBeforeItReturns) {
    class Slow final : public Counted {
    public:
        Slow(int count, int slow) : Counted(count), m_slow(slow) {}

    private:
        void Stall(int part) override {
            if (part == m_slow) std::this_thread::sleep_for(200us);
        }
        int m_slow;
    };
    SideBySide& threads = SideBySide::Shared();
    const auto runs = [&threads] {
        for (int round = 0; round < 200; ++round) {
            const auto parts = std::make_shared<Slow>(20, round % 20);
            threads.Run(parts);
            for (int part = 0; part < 20; ++part) {
                ASSERT_EQ(parts->kept[part].load(), 1) << part;
                ASSERT_GE(parts->done[part].load(), 1) << part;
            }
        }
    };
    std::thread other(runs);
    runs();
    other.join();
}

// A kept thread that stops in the middle of a part does not hold up the run: the waiting thread does the part again,
// and the late thread, when it finishes, keeps nothing.
TEST(SideBySide, APartHeldByAThreadPutAsideIsDoneAgain) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "no thread is kept on one core";
    class Stuck final : public Counted {
    public:
        explicit Stuck(std::thread::id caller) : Counted(8), m_caller(caller) {}

        std::atomic<int> stuck = -1;
        std::atomic<bool> release = false;

    private:
        void Stall(int part) override {
            if (std::this_thread::get_id() == m_caller) {
                if (std::exchange(m_waited, true)) return;
                // Leaves the kept threads time to take a part, once.
                const auto until = std::chrono::steady_clock::now() + 5s;
                while (stuck < 0 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
                return;
            }
            int none = -1;
            if (!stuck.compare_exchange_strong(none, part)) return;
            while (!release) std::this_thread::sleep_for(100us);
        }
        std::thread::id m_caller;
        bool m_waited = false;
    };
    const auto parts = std::make_shared<Stuck>(std::this_thread::get_id());
    SideBySide::Shared().Run(parts);
    const int stuck = parts->stuck;
    ASSERT_GE(stuck, 0) << "no kept thread took a part";
    for (int part = 0; part < 8; ++part) EXPECT_EQ(parts->kept[part].load(), 1) << part;
    EXPECT_EQ(parts->done[stuck].load(), 1);

    parts->release = true;
    // The late thread holds its own share of the run until it has finished.
    for (const auto until = std::chrono::steady_clock::now() + 10s;
         parts.use_count() > 1 && std::chrono::steady_clock::now() < until;)
        std::this_thread::sleep_for(100us);
    // Pairs with the late thread's letting go of its share.
    std::atomic_thread_fence(std::memory_order_acquire);
    EXPECT_EQ(parts->done[stuck].load(), 2);
    for (int part = 0; part < 8; ++part) EXPECT_EQ(parts->kept[part].load(), 1) << part;
}

}  // namespace
}  // namespace platform
