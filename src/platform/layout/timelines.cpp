#include "platform/layout/timelines.h"

#include "base/script_error.h"

namespace platform {
namespace {

// Far below any tag that a screen gives its own actions, and a new one for each set, since a node may carry several.
int NewActionTag() {
    static int s_next = -1000;
    return s_next--;
}

void Apply(const Track& track, const Track::Channels& value) {
    if (const NodePtr node = track.m_node.lock()) track.m_apply(*node, value);
}

}  // namespace

class Timelines::Run : public Playback {
public:
    Run(std::shared_ptr<Timelines> timelines, const Timeline& timeline, ActionContext& context)
        : m_timelines(std::move(timelines)), m_timeline(timeline), m_context(context) {}

    void Seek(double time) override {
        const auto& calls = m_timeline.m_calls;
        while (m_nextCall < calls.size() && calls[m_nextCall].m_time <= time + kTimeSlack) {
            const Timeline::Call& call = calls[m_nextCall++];
            Pose(call.m_time);
            base::Protected(call.m_callback);
            if (m_context.stopped) return;
        }
        Pose(time);
        if (time >= m_timeline.m_length && m_timeline.m_next) m_timelines->Play(*m_timeline.m_next);
    }

private:
    // A track that is at rest leaves its node alone, so that code may change it meanwhile.
    void Pose(double time) {
        for (const Track& track : m_timeline.m_tracks) {
            if (const Track::Channels value = track.At(time); value != track.At(m_time)) Apply(track, value);
        }
        m_time = time;
    }

    std::shared_ptr<Timelines> m_timelines;
    const Timeline& m_timeline;
    ActionContext& m_context;
    double m_time = 0;
    size_t m_nextCall = 0;
};

Timelines::Timelines(const NodePtr& root) : m_root(root), m_actionTag(NewActionTag()) {}

bool Timelines::Play(std::string_view name) {
    if (!Has(name)) return false;
    const Timeline& timeline = m_timelines.find(name)->second;
    const NodePtr root = Root();
    root->StopAction(m_actionTag);
    for (const Track& track : timeline.m_tracks) Apply(track, track.At(0));
    const auto start = [self = shared_from_this(), &timeline](ActionContext& context) {
        return std::make_unique<Run>(self, timeline, context);
    };
    root->Run(Action(timeline.m_length, start), m_actionTag);
    return true;
}

}  // namespace platform
