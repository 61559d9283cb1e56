/*
 * Reads the timelines and animations declared under a layout element and ties them to its nodes.
 * Read goes through the children: an `animate` starts at once in a Timelines object of its own,
 * while the `timeline` elements are gathered into the one that is returned. Tracks from both end
 * up in AddKeys, which makes the keys for one node and lengthens the timeline to hold them.
 */
#include "platform/layout/timeline_reader.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/layout/attributes.h"

namespace platform {

// Returns null when the element has no `timeline` child, even if it has animations. If several are
// marked `auto`, the last one is played.
std::shared_ptr<Timelines> TimelineReader::Read(const Blueprint& element, const NodePtr& node) {
    std::shared_ptr<Timelines> timelines;
    std::optional<std::string> automatic;
    std::vector<Value> followers;
    for (const Blueprint& child : element.m_children) {
        if (child.m_element.m_name == "animate") StartAnimation(child, node);
        if (child.m_element.m_name != "timeline") continue;

        Attributes attributes(child.m_element, m_theme);
        const std::string name = attributes.Require("name").Text();
        Timeline timeline = ReadTimeline(child, attributes, node);
        if (attributes.Flag("auto")) automatic = name;
        // A loop is a timeline followed by itself. `next` is read afterwards and so wins over
        // `loop`.
        if (attributes.Flag("loop")) timeline.m_next = name;
        if (const auto next = attributes.Find("next")) timeline.m_next = followers.emplace_back(*next).Text();
        attributes.RejectUnread();
        if (!timelines) timelines = std::make_shared<Timelines>(node);
        timelines->Add(name, std::move(timeline));
    }
    // Waits until all the timelines are added, because `next` may name one that comes later in the
    // file.
    for (const Value& follower : followers) {
        if (!timelines->Has(follower.Text())) follower.Fail("is no timeline of this layout");
    }
    if (automatic) timelines->Play(*automatic);
    return timelines;
}

void TimelineReader::StartAnimation(const Blueprint& element, const NodePtr& node) {
    Attributes attributes(element.m_element, m_theme);
    Timeline timeline{.m_length = attributes.Number("length")};
    AddKeys(timeline, attributes, node, 0);
    if (attributes.Flag("loop")) timeline.m_next = "";
    attributes.RejectUnread();

    const auto alone = std::make_shared<Timelines>(node);
    alone->Add("", std::move(timeline));
    alone->Play("");
}

Timeline TimelineReader::ReadTimeline(const Blueprint& element, Attributes& attributes, const NodePtr& root) {
    // The given length is a minimum, which tracks and calls can extend: with a length of 1 and a
    // call at 1.5, the timeline lasts 1.5.
    Timeline timeline{.m_length = std::max(0.0, attributes.Number("length"))};
    for (const Blueprint& child : element.m_children) {
        Attributes part(child.m_element, m_theme);
        if (child.m_element.m_name == "track") {
            AddTrack(timeline, part, root);
        } else if (child.m_element.m_name == "call") {
            timeline.m_calls.push_back({part.Number("at", kForever), m_bind(part.Require("on").Text())});
            timeline.m_length = std::max(timeline.m_length, part.Number("at"));
        } else {
            child.m_element.Fail(fmt::format("a timeline has no <{}>", child.m_element.m_name));
        }
        part.RejectUnread();
    }
    // The sort is stable, so calls at the same time keep the order of the file.
    std::ranges::stable_sort(timeline.m_calls, {}, &Timeline::Call::m_time);
    // A call without `at` holds kForever until here, where it is brought back to the end of the
    // timeline. This must follow the loop, since a later child may still lengthen the timeline.
    for (Timeline::Call& call : timeline.m_calls) call.m_time = std::min(call.m_time, timeline.m_length);
    return timeline;
}

void TimelineReader::AddTrack(Timeline& timeline, Attributes& attributes, const NodePtr& root) {
    const std::optional<Value> names = attributes.Find("node");
    if (!names) return AddKeys(timeline, attributes, root, 0);
    double delay = 0;
    // The same keys are read again for each named node, a stagger later each time: three nodes
    // with a stagger of 0.1 start at 0, 0.1 and 0.2.
    for (const Value& name : names->Pieces()) {
        const NodePtr node = root->Name() == name.Text() ? root : root->Find(name.Text());
        if (!node) name.Fail("is no node of this layout");
        AddKeys(timeline, attributes, node, delay);
        delay += attributes.Number("stagger");
    }
}

void TimelineReader::AddKeys(Timeline& timeline, Attributes& attributes, const NodePtr& node, double delay) {
    // One Home per node, shared by all the tracks that this reader makes for it, in whichever
    // timeline. The key is the node's address, so the node must stay alive while the reader is in
    // use.
    std::shared_ptr<Home>& home = m_homes[node.get()];
    if (!home) home = std::make_shared<Home>();
    for (Track& track : ReadTracks(attributes, node, home, delay)) {
        // Needs at least one key in a track, with the latest at the back.
        timeline.m_length = std::max(timeline.m_length, track.m_keys.back().m_time);
        timeline.m_tracks.push_back(std::move(track));
    }
}

}  // namespace platform
