// A few threads kept for work that a frame splits into parts and waits for, so that no part waits for a thread to
// start.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class SideBySide {
public:
    // Runs `part(0)` to `part(count - 1)` on the kept threads and the calling one, each taking the next part as it
    // comes free, and returns when all are done: a thread that is slow to wake leaves its share to the others.
    void Run(int count, const std::function<void(int)>& part);

    // The one that frames share, with a thread for each of a few cores.
    static SideBySide& Shared();

private:
    explicit SideBySide(int threads);
    // Takes parts while there are any. The lock is held except while a part runs.
    void TakeParts(std::unique_lock<std::mutex>& lock);
    void Work(const std::stop_token& stop);

    std::mutex m_runMutex;
    std::mutex m_mutex;
    std::condition_variable_any m_start;
    std::condition_variable m_done;
    const std::function<void(int)>* m_part = nullptr;
    int m_count = 0;
    int m_next = 0;
    int m_finished = 0;
    unsigned m_round = 0;
    std::vector<std::jthread> m_threads;
};

}  // namespace platform
