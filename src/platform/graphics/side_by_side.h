// A few threads kept for work that a frame splits into parts and waits for, so that no part waits for a thread to
// start.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class SideBySide {
public:
    // Runs `part(0)` to `part(count - 1)` on the kept threads and the calling one, each taking the next part as it
    // comes free, and returns when all are done: a thread that is slow to wake leaves its share to the others. The
    // parts are taken without a lock, so a thread that the system puts aside delays only the part that it holds.
    void Run(int count, const std::function<void(int)>& part);

    // The one that frames share, with a thread for each of a few cores.
    static SideBySide& Shared();

    ~SideBySide();
    SideBySide(const SideBySide&) = delete;
    SideBySide& operator=(const SideBySide&) = delete;

private:
    explicit SideBySide(int threads);
    // Runs parts while the run in `state` has any left, and returns the state in which it has none.
    uint64_t TakeParts(uint64_t state);
    void Work(const std::stop_token& stop);

    std::mutex m_runMutex;
    // The run's number, its count of parts and the next part to take, in one word: a part is taken by changing the
    // word, so a thread that comes late for a run takes nothing from the next one.
    std::atomic<uint64_t> m_state = 0;
    std::atomic<int> m_finished = 0;
    const std::function<void(int)>* m_part = nullptr;
    std::vector<std::jthread> m_threads;
};

}  // namespace platform
