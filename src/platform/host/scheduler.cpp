/*
 * Runs one frame of the scene's time. Advance lists the busy nodes, ticks and updates them, fires
 * the timers that are due, and then moves the actions on, so actions see what the callbacks did.
 * Timers sit in a map ordered by their rising ids, and BeginFrame marks the last id that may fire
 * until it is called again.
 */
#include "platform/host/scheduler.h"

#include <algorithm>

#include "base/script_error.h"
#include "platform/scene/node.h"

namespace platform {

struct Scheduler::Timer {
    base::OwnerHandle owner;
    double interval;
    bool repeats;
    // Says whether it did anything.
    std::function<bool()> callback;
    double elapsed = 0;
};

namespace {

// A plain callback counts as having done something whenever it runs; only the work given to
// EveryFrame reports for itself.
std::function<bool()> Busy(std::function<void()> callback) {
    return [callback = std::move(callback)] {
        callback();
        return true;
    };
}

}  // namespace

TimerId Scheduler::After(const base::Owner& owner, double seconds, std::function<void()> callback) {
    return Add(owner, seconds, false, Busy(std::move(callback)));
}

TimerId Scheduler::Every(const base::Owner& owner, double seconds, std::function<void()> callback) {
    return Add(owner, seconds, true, Busy(std::move(callback)));
}

TimerId Scheduler::EveryFrame(const base::Owner& owner, std::function<bool()> work) {
    return Add(owner, 0, true, std::move(work));
}

TimerId Scheduler::NextFrame(const base::Owner& owner, std::function<void()> callback) {
    return After(owner, 0, std::move(callback));
}

size_t Scheduler::LiveCount() const {
    return std::ranges::count_if(m_timers, [](const auto& entry) { return entry.second->owner.Alive(); });
}

TimerId Scheduler::Add(const base::Owner& owner, double seconds, bool repeats, std::function<bool()> callback) {
    m_timers[++m_lastId] = std::make_shared<Timer>(Timer{owner.Handle(), seconds, repeats, std::move(callback)});
    return m_lastId;
}

// The busy nodes are found anew in every frame, so nothing registers and nothing can be left registered.
void Scheduler::CollectBusy(Node& node, std::vector<NodePtr>& busy) {
    if (node.m_ticking || node.m_update || node.HasActions()) {
        node.m_actions.BeginFrame();
        busy.push_back(node.shared_from_this());
    }
    for (const NodePtr& child : node.m_children) CollectBusy(*child, busy);
}

bool Scheduler::Advance(Node& scene, double seconds) {
    std::vector<NodePtr> busy;
    CollectBusy(scene, busy);
    bool ran = false;
    for (const NodePtr& node : busy) {
        // Checked again for each node, since a callback that ran earlier in this loop may have
        // taken it off the scene. The list's shared pointers keep such a node alive until the
        // frame is over.
        if (node->m_onScene && node->m_ticking) ran |= base::ProtectedSays([&] { return node->Tick(seconds); });
        if (const auto update = node->m_update; update && node->m_onScene) {
            ran = true;
            base::Protected([&] { (*update)(seconds); });
        }
    }
    ran |= FireTimers(seconds);
    for (const NodePtr& node : busy) {
        ran |= node->HasActions();
        node->m_actions.Advance(seconds);
    }
    return ran;
}

bool Scheduler::FireTimers(double seconds) {
    bool fired = false;
    for (auto next = m_timers.begin(); next != m_timers.end() && next->first <= m_lastDue;) {
        // A copy, so that the timer and its callback outlive their map entry if they are cancelled
        // while running.
        const auto [id, timer] = *next;
        timer->elapsed += seconds;
        if (!timer->owner.Alive()) {
            Cancel(id);
        } else if (timer->elapsed >= timer->interval - kTimeSlack) {
            // The excess is carried over to keep the average rate: with an interval of 1 and
            // frames of 0.4, the timer fires at 1.2 and then at 2.0. It fires at most once a
            // frame, so after a long frame it catches up over the next ones.
            timer->elapsed -= timer->interval;
            if (!timer->repeats) Cancel(id);
            fired |= base::ProtectedSays(timer->callback);
        }
        // The callback may have erased any entry, so the next one is looked up by id and no
        // iterator is kept across the call.
        next = m_timers.upper_bound(id);
    }
    return fired;
}

}  // namespace platform
