// Builds one copy of a layout for its owner.
#pragma once

#include "platform/layout/blueprint.h"
#include "platform/scene/node.h"

namespace platform {

class Attributes;
class LayoutOwner;
class MenuItem;
class Theme;

class LayoutBuilder {
public:
    explicit LayoutBuilder(LayoutOwner& owner);

    NodePtr Build(const Blueprint& root);

private:
    // Returns the element's node, or the menu that it was given.
    NodePtr BuildNode(const Blueprint& element, Node* parent);
    void BuildChildren(const Blueprint& element, Node& node);
    NodePtr WireButton(const std::shared_ptr<MenuItem>& button, Attributes& attributes, const Node* parent);
    void Name(const NodePtr& node, std::string name);
    // Keeps the node centred on the node that its `over` names, from the end of the build on.
    std::function<void()> ReadOver(const NodePtr& node, std::string_view kind, Attributes& attributes);
    void ReadTimelines();

    LayoutOwner& m_owner;
    const Theme& m_theme;
    // Parents before their children.
    std::vector<std::pair<const Blueprint*, NodePtr>> m_built;
    std::vector<std::function<void()>> m_whenBuilt;
};

}  // namespace platform
