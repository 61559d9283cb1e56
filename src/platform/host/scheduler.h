// Moves time on: the scene's update functions, the timers, then the scene's actions.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "base/owner.h"

namespace platform {

class Node;

// Never 0, so 0 can stand for "no timer".
using TimerId = uint64_t;

class Scheduler {
public:
    // Timers for what is not a node. They end with their owner, and never fire before the next frame.
    TimerId After(const base::Owner& owner, double seconds, std::function<void()> callback);
    TimerId Every(const base::Owner& owner, double seconds, std::function<void()> callback);
    TimerId NextFrame(const base::Owner& owner, std::function<void()> callback);
    // Calls `work` in every frame, as a timer of no interval; `work` says whether it did anything, and a frame in
    // which it did not is still for all of it.
    TimerId EveryFrame(const base::Owner& owner, std::function<bool()> work);
    // Does nothing for a timer that has ended.
    void Cancel(TimerId id) { m_timers.erase(id); }
    // The timers whose owner is still there, for the tests that look for leaks.
    size_t LiveCount() const;

    // Timers made from here on wait for the next frame.
    void BeginFrame() { m_lastDue = m_lastId; }
    // Says whether anything ran that may have changed the scene: an update, a node's actions or tick, or a timer.
    bool Advance(Node& scene, double seconds);

private:
    struct Timer;

    TimerId Add(const base::Owner& owner, double seconds, bool repeats, std::function<bool()> callback);
    static void CollectBusy(Node& node, std::vector<std::shared_ptr<Node>>& busy);
    bool FireTimers(double seconds);

    std::map<TimerId, std::shared_ptr<Timer>> m_timers;
    TimerId m_lastId = 0;
    TimerId m_lastDue = 0;
};

}  // namespace platform
