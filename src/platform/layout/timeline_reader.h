// Turns the <timeline> and <animate> elements of one built layout into timelines.
#pragma once

#include "platform/layout/blueprint.h"
#include "platform/layout/timelines.h"

namespace platform {

class Theme;

class TimelineReader {
public:
    // `bind` gives the owner's callback of a name.
    TimelineReader(const Theme& theme, std::function<std::function<void()>(const std::string&)> bind)
        : m_theme(theme), m_bind(std::move(bind)) {}

    // Reads those among the element's children, and starts the ones that start by themselves. Returns the named ones;
    // null when there are none.
    std::shared_ptr<Timelines> Read(const Blueprint& element, const NodePtr& node);

private:
    void StartAnimation(const Blueprint& element, const NodePtr& node);
    Timeline ReadTimeline(const Blueprint& element, Attributes& attributes, const NodePtr& root);
    void AddTrack(Timeline& timeline, Attributes& attributes, const NodePtr& root);
    void AddKeys(Timeline& timeline, Attributes& attributes, const NodePtr& node, double delay);

    const Theme& m_theme;
    std::function<std::function<void()>(const std::string&)> m_bind;
    std::map<const Node*, std::shared_ptr<Home>> m_homes;
};

}  // namespace platform
