// The timelines of one layout or sub-layout, of which one plays at a time, as an action of its root.
#pragma once

#include <map>

#include "platform/layout/track.h"

namespace platform {

struct Timeline {
    struct Call {
        double m_time = 0;
        std::function<void()> m_callback;
    };

    std::vector<Track> m_tracks;
    // In order of time.
    std::vector<Call> m_calls;
    double m_length = 0;
    // The timeline that follows it; its own name for a loop.
    std::optional<std::string> m_next;
};

class Timelines : public std::enable_shared_from_this<Timelines> {
public:
    explicit Timelines(const NodePtr& root);

    // Null once the layout is gone.
    NodePtr Root() const { return m_root.lock(); }
    void Add(std::string name, Timeline timeline) { m_timelines[std::move(name)] = std::move(timeline); }
    bool Has(std::string_view name) const { return m_timelines.contains(name) && Root(); }

    // Applies its first keys at once and drops the running one with its pending calls. False when there is no such one.
    bool Play(std::string_view name);

private:
    class Run;

    std::weak_ptr<Node> m_root;
    std::map<std::string, Timeline, std::less<>> m_timelines;
    int m_actionTag;
};

}  // namespace platform
