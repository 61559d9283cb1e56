// A few threads kept for work that a frame splits into parts and waits for, so that no part waits for a thread to
// start, nor for a thread that the system has put aside while doing one.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class SideBySide {
public:
    // Work in parts that may each be done twice: a part that a kept thread holds when nothing else is left is done
    // again by the thread that waits for the run, and whichever of the two finishes first keeps its result.
    class Parts {
    public:
        explicit Parts(int count);
        virtual ~Parts() = default;
        Parts(const Parts&) = delete;
        Parts& operator=(const Parts&) = delete;

        int Count() const { return m_count; }
        // True once a thread has begun to keep the part, so that another doing it can stop.
        bool IsKept(int part) const;

    private:
        friend class SideBySide;
        // Does the part where only the calling thread sees the result; it may stop early once the part IsKept.
        virtual void Do(int part) = 0;
        // Puts in place what Do left, on the same thread. Called once for each part in a run.
        virtual void Keep(int part) = 0;

        // Does the part, and keeps it unless another thread has. A part that fails ends the program, on whichever
        // thread it fails, rather than leave the others working for a run that has gone.
        void Finish(int part) noexcept;
        // The first part that a thread holds and nobody has kept, or -1.
        int Held() const;

        enum State : uint8_t { kOpen, kKeeping, kKept };
        const int m_count;
        std::atomic<int> m_next = 0;
        std::atomic<int> m_kept = 0;
        std::unique_ptr<std::atomic<State>[]> m_states;
    };

    // Does every part on the kept threads and the calling one, each taking the next part as it comes free, and
    // returns when all are kept. A kept thread may still be doing a part after that, which is why the run is shared.
    // The parts are for one run: a second returns at once.
    void Run(const std::shared_ptr<Parts>& parts);

    // The one that frames share, with a thread for each of a few cores.
    static SideBySide& Shared();

    ~SideBySide();
    SideBySide(const SideBySide&) = delete;
    SideBySide& operator=(const SideBySide&) = delete;

private:
    explicit SideBySide(int threads);
    static void TakeParts(Parts& parts);
    void Work(const std::stop_token& stop);

    std::mutex m_runMutex;
    // Counts the runs, so that a kept thread wakes for each.
    std::atomic<uint32_t> m_runs = 0;
    std::atomic<std::shared_ptr<Parts>> m_current;
    std::vector<std::jthread> m_threads;
};

}  // namespace platform
