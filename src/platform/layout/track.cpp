/*
 * Turns keyed attribute text into tracks and evaluates them at a moment in time. ReadTracks walks
 * the property table; for each attribute present, ReadKeys parses the text into keys in time
 * order, with a value reader and a default curve taken from the table. Track::At later blends two
 * neighbouring keys into up to three channels, and the track's apply function writes those to the
 * node. Tracks built in one call share one Home, which lets `by` offsets start from a common
 * place.
 */
#include "platform/layout/track.h"

#include <algorithm>
#include <numbers>

#include "base/number.h"
#include "platform/layout/attributes.h"
#include "platform/scene/layer.h"

namespace platform {
namespace {

using Channels = Track::Channels;
using Curve = double (*)(double);

// Holds the earlier key's value all the way; the jump comes when At counts the next key as
// reached.
double Step(double /*t*/) {
    return 0;
}

// Dips below 0 before it rises: at t 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088.
double BackIn(double t) {
    return t * t * (2.70158 * t - 1.70158);
}

// Four arcs of one parabola, each a quarter as high as the one before.
double Bounce(double t) {
    // The arcs meet at 1 where x is 1, 2 and 2.5. At t 0.5, x is 1.375, in the second arc:
    // 0.015625 + 1 - 0.25 = 0.765625.
    const double x = t * 2.75;
    const auto [middle, height] = x < 1     ? std::pair(0.0, 1.0)
                                  : x < 2   ? std::pair(1.5, 0.25)
                                  : x < 2.5 ? std::pair(2.25, 0.0625)
                                            : std::pair(2.625, 0.015625);
    return (x - middle) * (x - middle) + 1 - height;
}

// "back" is BackIn reversed, so it overshoots, to about 1.088 at t 0.5. "elastic" ends about
// 0.0005 past 1, which does not show because At returns the key's own value once its time is
// reached.
Curve ReadCurve(const Value& word) {
    return word.Choice<Curve>({
        {"in", [](double t) { return t * t; }},
        {"out", [](double t) { return t * (2 - t); }},
        {"in-out", [](double t) { return t * t * (3 - 2 * t); }},
        {"back", [](double t) { return 1 - BackIn(1 - t); }},
        {"back-in", BackIn},
        {"bounce", Bounce},
        {"elastic", [](double t) { return 1 - std::exp2(-10 * t) * std::cos(t * std::numbers::pi / 0.15); }},
        {"step", Step},
    });
}

Channels ReadPoint(const Value& value, Size parent) {
    const Point point = value.Point(parent);
    return {point.x, point.y};
}

Channels ReadNumber(const Value& value, Size /*parent*/) {
    return {value.Number()};
}

Channels ReadFlag(const Value& value, Size /*parent*/) {
    return {value.Flag() ? 1.0 : 0.0};
}

Channels ReadColor(const Value& value, Size /*parent*/) {
    const Color color = value.Color();
    return {1.0 * color.r, 1.0 * color.g, 1.0 * color.b};
}

// Clamps because some curves leave the range 0 to 1: a "back-in" fade from 0 to 255 is near -22
// halfway.
uint8_t ToByte(double value) {
    return std::clamp(base::ToInt(value + 0.5), 0, 255);
}

// A position other than the one set here last means that something else moved the node, so that
// position becomes the home; the first call takes this path too, as nothing is placed yet. With
// home (100, 50), an offset of (10, 0) gives (110, 50); if code then moves the node to (200, 50),
// an offset of (20, 0) gives (220, 50).
void MoveFromHome(Node& node, Home& home, Point offset) {
    if (home.m_lastPlaced != node.Position()) home.m_home = node.Position();
    node.SetPosition(home.m_home + offset);
    home.m_lastPlaced = node.Position();
}

struct Property {
    std::string_view m_name;
    Channels (*m_read)(const Value&, Size parent);
    void (*m_apply)(Node&, const Channels&, Home&);
    // Used when a key names no ease; null means linear.
    Curve m_defaultEase = nullptr;
};

// ReadTracks returns tracks in this order, so `at` comes before the `by` that offsets it.
// `visible` defaults to Step because a blend from 0 to 1 would be nonzero, hence visible, right
// after the earlier key.
const Property kProperties[] = {
    {"at", ReadPoint, [](Node& node, const Channels& v, Home&) { node.SetPosition(v[0], v[1]); }},
    {"by", ReadPoint,
     [](Node& node, const Channels& v, Home& home) {
         MoveFromHome(node, home, {v[0], v[1]});
     }},
    {"scale", ReadPoint,
     [](Node& node, const Channels& v, Home&) {
         node.SetScaleX(v[0]);
         node.SetScaleY(v[1]);
     }},
    {"rotation", ReadNumber, [](Node& node, const Channels& v, Home&) { node.SetRotation(v[0]); }},
    {"opacity", ReadNumber, [](Node& node, const Channels& v, Home&) { node.SetOpacity(ToByte(v[0])); }},
    {"tint", ReadColor,
     [](Node& node, const Channels& v, Home&) {
         node.SetTint({ToByte(v[0]), ToByte(v[1]), ToByte(v[2])});
     }},
    {"visible", ReadFlag, [](Node& node, const Channels& v, Home&) { node.SetVisible(v[0] != 0); }, Step},
};

// Without a colon the whole text is the value and its time is just the delay. With a delay of 1,
// "0.5 out: 10 20" is a key at 1.5.
std::vector<Track::Key> ReadKeys(const Value& keys, const Property& property, Size parent, double delay) {
    std::vector<Track::Key> read;
    for (const Value& text : keys.Pieces(';')) {
        const std::vector<Value> halves = text.Pieces(':');
        const std::vector<Value> when = halves.size() == 2 ? halves.front().Pieces() : std::vector<Value>();
        if (halves.size() > 2 || when.size() > 2) text.Fail("is not \"TIME EASE: VALUE\"");
        const double time = delay + (when.empty() ? 0 : when.front().Number());
        // Equal times are allowed and make a jump, since At takes the later of the two. Order
        // matters because At searches by bisection.
        if (time < (read.empty() ? 0 : read.back().m_time)) text.Fail("comes too early");
        read.push_back({time, property.m_read(halves.back(), parent),
                        when.size() == 2 ? ReadCurve(when.back()) : property.m_defaultEase});
    }
    return read;
}

}  // namespace

// Needs at least one key. A key counts as reached kTimeSlack early, so the time may lie slightly
// before `last`; hence the max with 0. The divisor is above 0, as `next` lies beyond the time plus
// slack and `last` does not. Halfway between values 0 and 100, the "in" curve gives a share of
// 0.25 and thus 25.
Channels Track::At(double time) const {
    const auto next = std::ranges::upper_bound(m_keys, time + kTimeSlack, {}, &Key::m_time);
    if (next == m_keys.begin()) return next->m_value;
    const Key& last = *std::prev(next);
    if (next == m_keys.end()) return last.m_value;

    const double passed = std::max(0.0, time - last.m_time) / (next->m_time - last.m_time);
    const double share = next->m_ease ? next->m_ease(passed) : passed;
    Channels value;
    for (size_t i = 0; i < value.size(); ++i) value[i] = std::lerp(last.m_value[i], next->m_value[i], share);
    return value;
}

std::vector<Track> ReadTracks(Attributes& attributes, const NodePtr& node, const std::shared_ptr<Home>& home,
                              double delay) {
    const Size parent = node->Parent() ? node->Parent()->ContentSize() : kDesignSize;
    std::vector<Track> tracks;
    for (const Property& property : kProperties) {
        const std::optional<Value> keys = attributes.Find(property.m_name);
        if (!keys) continue;
        // The table has static storage, so the reference to its entry outlives the track; the home
        // is kept alive by the shared pointer.
        const auto apply = [&property, home](Node& target, const Channels& value) {
            property.m_apply(target, value, *home);
        };
        tracks.push_back({node, apply, ReadKeys(*keys, property, parent, delay)});
    }
    // A shade's opacity is part of its colour, and must not dim what lies on it.
    if (attributes.Find("opacity") && !dynamic_cast<ColorLayer*>(node.get())) node->SetCascadeOpacity(true);
    return tracks;
}

}  // namespace platform
