// The keys of one property of one node in a timeline.
#pragma once

#include <array>

#include "platform/scene/node.h"

namespace platform {

class Attributes;

struct Track {
    using Channels = std::array<double, 3>;

    struct Key {
        double m_time = 0;
        Channels m_value{};
        // Shapes the way from the key before.
        double (*m_ease)(double) = nullptr;
    };

    // Before the first key and after the last, that key's value.
    Channels At(double time) const;

    std::weak_ptr<Node> m_node;
    std::function<void(Node&, const Channels&)> m_apply;
    std::vector<Key> m_keys;
};

// Where a node stands when no `by` key moves it. When anything else places the node, that becomes its home.
struct Home {
    Point m_home;
    std::optional<Point> m_lastPlaced;
};

// One track for each property that the element keys, `delay` seconds later than written.
std::vector<Track> ReadTracks(Attributes& attributes, const NodePtr& node, const std::shared_ptr<Home>& home,
                              double delay);

}  // namespace platform
