/*
 * Keeps the runs of one node and steps them once a frame. BeginFrame marks the runs present, and
 * Advance then steps the marked ones that have not been stopped, while the node is on the scene.
 * Callbacks may add or stop actions during a step, so loops that can reach them work on a copy of
 * the list, whose shared pointers also keep each run alive.
 */
#include "platform/action/action_runner.h"

#include <algorithm>
#include <utility>

#include "base/script_error.h"
#include "platform/scene/node.h"

namespace platform {
namespace {

int s_liveCount = 0;

// Counts the runs that exist, however they are copied or moved.
struct LiveMark {
    LiveMark() { ++s_liveCount; }
    // Declaring the copy constructor leaves the type without a move constructor, so moving a Run
    // also counts up here, and the destructor of the source evens it out.
    LiveMark(const LiveMark&) : LiveMark() {}
    LiveMark& operator=(const LiveMark&) = default;
    ~LiveMark() { --s_liveCount; }
};

}  // namespace

struct ActionRunner::Run {
    Action action;
    int tag;
    ActionContext context;
    // Null until the first step, so a run stopped before then has nothing to abort.
    std::unique_ptr<Playback> playback;
    double time = 0;
    bool due = false;
    LiveMark mark;

    void Abort() {
        context.stopped = true;
        if (playback) playback->Abort();
    }
};

int ActionRunner::LiveCount() {
    return s_liveCount;
}

void ActionRunner::Add(Node& node, Action action, int tag) {
    // The context keeps a reference to the node, which therefore has to outlive the run.
    m_runs.push_back(std::make_shared<Run>(Run{std::move(action), tag, {node}}));
}

void ActionRunner::Stop(int tag) {
    for (const auto& run : std::vector(m_runs)) {
        if (run->tag != tag) continue;
        // Taken off the list before Abort, so code reached from there no longer sees this run as
        // running.
        std::erase(m_runs, run);
        run->Abort();
    }
}

void ActionRunner::StopAll() {
    // The exchange empties the list first; anything added while the old runs abort lands in the
    // new list and is kept.
    for (const auto& run : std::exchange(m_runs, {})) run->Abort();
}

bool ActionRunner::IsRunning(int tag) const {
    return std::ranges::any_of(m_runs, [tag](const auto& run) { return run->tag == tag; });
}

void ActionRunner::BeginFrame() {
    for (const auto& run : m_runs) run->due = true;
}

void ActionRunner::Advance(double seconds) {
    for (const auto& run : std::vector(m_runs)) {
        // The stopped check is needed because an earlier run in this loop may have stopped a later
        // one that is still in the copy.
        if (run->due && !run->context.stopped && run->context.node.IsOnScene()) Step(*run, seconds);
    }
}

void ActionRunner::Step(Run& run, double seconds) {
    run.time += seconds;
    // With a duration of 0.3, a time of 0.2999995 already ends the run, and Seek then gets exactly
    // 0.3. A zero duration ends in its first step, and an infinite one doesn't end by time.
    const bool ends = run.time >= run.action.Duration() - kTimeSlack;
    const bool sound = base::Protected([&] {
        // Started at the first step rather than in Add, so the action begins from the node as it
        // is now.
        if (!run.playback) run.playback = run.action.Start(run.context);
        run.playback->Seek(ends ? run.action.Duration() : run.time);
    });
    // A run whose step failed is dropped like a finished one, so it is not tried again each frame.
    // If a callback has already stopped it, this finds nothing to erase.
    if (ends || !sound) std::erase_if(m_runs, [&](const auto& other) { return other.get() == &run; });
    // Removal waits until Seek has returned and a finished run is off the list.
    if (run.context.removeNode) run.context.node.RemoveFromParent();
}

}  // namespace platform
