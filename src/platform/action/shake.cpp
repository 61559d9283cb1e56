/*
 * Shakes a node around its place of rest. Each Seek draws a random offset whose reach shrinks to
 * nothing over the duration, and Displace applies it. The end and an abort both displace by zero,
 * which leaves the node at rest.
 */
#include "platform/action/actions.h"
#include "platform/scene/decoration_random.h"

namespace platform {
namespace {

class ShakePlayback : public Playback {
public:
    ShakePlayback(Node& node, double duration, double strength)
        : m_node(node), m_duration(duration), m_strength(strength), m_rest(node.Position()), m_last(m_rest) {}

    void Seek(double time) override {
        // Returning here also keeps a duration of 0 out of the division.
        if (time >= m_duration) return Displace({});
        const double reach = m_strength * (1 - time / m_duration);
        Displace({DecorationRandom().Real(-reach, reach), DecorationRandom().Real(-reach, reach)});
    }

    void Abort() override { Displace({}); }

private:
    // Whatever else moved the node meanwhile moves its place of rest too.
    void Displace(Point offset) {
        // If the node was left at x 12 and is found at 15, its rest moves by 3.
        m_rest = m_rest + (m_node.Position() - m_last);
        m_last = m_rest + offset;
        m_node.SetPosition(m_last);
    }

    Node& m_node;
    double m_duration;
    double m_strength;
    Point m_rest;
    Point m_last;
};

}  // namespace

Action Shake(double duration, double strength) {
    return {duration,
            [=](ActionContext& context) { return std::make_unique<ShakePlayback>(context.node, duration, strength); }};
}

}  // namespace platform
