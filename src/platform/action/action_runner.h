// The actions that are running on one node.
#pragma once

#include <memory>
#include <vector>

#include "platform/action/action.h"

namespace platform {

class ActionRunner {
public:
    void Add(Node& node, Action action, int tag);
    void Stop(int tag);
    void StopAll();
    bool IsRunning(int tag) const;
    bool IsIdle() const { return m_runs.empty(); }
    // The actions running on every node, for the tests that look for leaks.
    static int LiveCount();

    // Marks the actions that Advance will step; those added in between wait for the next frame.
    void BeginFrame();
    void Advance(double seconds);

private:
    struct Run;
    void Step(Run& run, double seconds);

    std::vector<std::shared_ptr<Run>> m_runs;
};

}  // namespace platform
