// An action describes a change of a node over time. It is a small value: copy it, keep it, run it on many nodes.
#pragma once

#include <functional>
#include <limits>
#include <memory>

namespace platform {

class Node;

inline constexpr int kNoTag = -1;
inline constexpr double kForever = std::numeric_limits<double>::infinity();
// Frames are counted in whole steps and durations in decimals; times closer than this are the same moment.
inline constexpr double kTimeSlack = 1e-6;

// What the steps of one running action share.
struct ActionContext {
    Node& node;
    // A callback has stopped the action: no further step may run.
    bool stopped = false;
    bool removeNode = false;
};

// One run of an action on one node.
class Playback {
public:
    virtual ~Playback() = default;
    // Brings the node to `time` seconds after the start. The last call passes exactly the action's duration.
    virtual void Seek(double time) = 0;
    // The run is stopped before its end.
    virtual void Abort() {}
};

class Action {
public:
    // Called when the action's turn comes, so that it starts from the node as it then is.
    using Starter = std::function<std::unique_ptr<Playback>(ActionContext&)>;

    // Does nothing and takes no time: the step of a sequence that is left out.
    Action();
    Action(double duration, Starter starter);

    double Duration() const { return m_duration; }
    std::unique_ptr<Playback> Start(ActionContext& context) const { return (*m_starter)(context); }

private:
    double m_duration = 0;
    std::shared_ptr<const Starter> m_starter;
};

}  // namespace platform
