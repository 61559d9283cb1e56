/*
 * Builds the nodes of a blueprint in three stages. BuildNode first makes the tree from the root
 * down, entering names, callbacks and followers in the owner as it goes. Then the finishers left
 * by "over" run, since they need nodes that have their parents, and last the timelines are read
 * for each node made. MakeNode, ReadCommon and WireButton read from the same Attributes, so unread
 * ones can be rejected only when all are through.
 */
#include "platform/layout/layout_builder.h"

#include <fmt/format.h>

#include "platform/action/actions.h"
#include "platform/assets/assets.h"
#include "platform/control/menu.h"
#include "platform/control/node_query.h"
#include "platform/control/scroll_view.h"
#include "platform/engine.h"
#include "platform/layout/layout_owner.h"
#include "platform/layout/node_makers.h"
#include "platform/layout/theme.h"
#include "platform/layout/timeline_reader.h"

namespace platform {
namespace {

// The parent's size, or the design area's for a root.
Size RoomIn(const Node* parent) {
    return parent ? parent->ContentSize() : kDesignSize;
}

Point ReadAnchor(const Value& anchor) {
    // There is a first character to look at, since Find passes over empty values. Numbers may be
    // shares: "0.5 100%" gives 0.5 and 1, the same as "top".
    if (!std::isalpha(static_cast<unsigned char>(anchor.Text().front()))) return anchor.Point({1, 1});
    return anchor.Choice<Point>({{"center", {0.5, 0.5}},
                                 {"left", {0, 0.5}},
                                 {"right", {1, 0.5}},
                                 {"top", {0.5, 1}},
                                 {"bottom", {0.5, 0}},
                                 {"top-left", {0, 1}},
                                 {"top-right", {1, 1}},
                                 {"bottom-left", {0, 0}},
                                 {"bottom-right", {1, 0}}});
}

void ReadCommon(Node& node, Attributes& attributes, Size room) {
    // The attributes with a fallback are set in any case; those behind Find leave what the node's
    // maker chose when they are not given.
    node.SetTag(attributes.Int("tag", kNoTag));
    node.SetZ(attributes.Int("z"));
    node.SetRotation(attributes.Number("rotation"));
    node.SetVisible(attributes.Flag("visible", true));
    if (const auto at = attributes.Find("at")) node.SetPosition(at->Point(room));
    if (const auto anchor = attributes.Find("anchor")) node.SetAnchor(ReadAnchor(*anchor));
    if (const auto scale = attributes.Find("scale")) {
        node.SetScaleX(scale->Point().x);
        node.SetScaleY(scale->Point().y);
    }
    if (const auto opacity = attributes.Find("opacity")) node.SetOpacity(opacity->Int());
    if (const auto tint = attributes.Find("tint")) node.SetTint(tint->Color());
    if (const auto cascade = attributes.Find("cascade")) node.SetCascadeOpacity(cascade->Flag());
    if (auto* control = dynamic_cast<Control*>(&node)) control->SetTouchPriority(attributes.Int("priority"));
}

// Keeps a node centred on a named node of the scene; while that cannot be seen, the node stays where it is. It notes
// what it covers, and when that has left the scene with nothing of its name in view.
struct Follower {
    void operator()(Node& node, double /*share*/ = 0) {
        for (const NodePtr& target : FindInView(Engine::Current().Scene(), m_target)) {
            // A match inside the node itself is passed over, or the node would chase its own
            // child.
            if (!target->IsWithin(node)) return Cover(node, *target);
        }
        const NodePtr covered = m_followed->m_covered.lock();
        // Being out of view is not being gone: the time starts when the covered node has left the
        // scene or been destroyed, and it is set once, so it marks the beginning of the absence.
        if (!m_followed->m_found || (covered && covered->IsOnScene())) {
            m_followed->m_goneSince.reset();
        } else if (!m_followed->m_goneSince) {
            m_followed->m_goneSince = Engine::Current().Time();
        }
    }

    void Cover(Node& node, Node& target) {
        m_followed->m_found = true;
        m_followed->m_covered = target.weak_from_this();
        m_followed->m_goneSince.reset();
        const Rect box = target.WorldBox();
        if (m_takesSize) node.SetContentSize({box.width, box.height});
        const Point place = (node.Parent() ? node.Parent()->ToLocal(box.Centre()) : box.Centre()) + m_offset;
        // The position is set just when the target's place has changed, so while the target rests,
        // other movement of the node is left alone.
        if (std::exchange(m_place, place) != place) node.SetPosition(place);
    }

    std::string m_target;
    Point m_offset;
    bool m_takesSize = false;
    std::optional<Point> m_place;
    // Shared by all copies of the follower, so the owner's entry sees what the copy run by the
    // tween notes.
    std::shared_ptr<Followed> m_followed = std::make_shared<Followed>();
};

}  // namespace

std::function<void()> LayoutBuilder::ReadOver(const NodePtr& node, std::string_view kind, Attributes& attributes) {
    const bool takesSize = !attributes.Find("size") && (kind == "node" || kind == "layer" || kind == "slice");
    // The position read from "at" and the repeats becomes the offset from the target's centre, so
    // this has to run after both.
    Follower follower{attributes.Text("over"), node->Position(), takesSize};
    m_owner.m_followers.push_back({node, follower.m_target, follower.m_followed});
    if (!attributes.Find("anchor")) node->SetAnchor({0.5, 0.5});
    // Already now, so that its children can take shares of its size.
    follower(*node);
    // The node had no parent at the first call, so its place was worked out in world coordinates.
    // This second call, once the tree stands, puts it right before the tween takes over.
    return [node, follower]() mutable {
        follower(*node);
        node->Run(Tween(kForever, follower));
    };
}

namespace {

void AddSheet(Attributes attributes) {
    const Value file = attributes.Require("file");
    attributes.RejectUnread();
    if (!LoadSheet(file.Text())) file.Fail("is no sheet of the pack");
}

}  // namespace

LayoutBuilder::LayoutBuilder(LayoutOwner& owner) : m_owner(owner), m_theme(Engine::Current().Service<Theme>()) {}

NodePtr LayoutBuilder::Build(const Blueprint& root) {
    // The builder keeps pointers to the blueprints, so the root must live until the timelines are
    // read. Neither list is emptied, so a second Build would go through the earlier entries again.
    NodePtr node = BuildNode(root, nullptr);
    for (const auto& finish : m_whenBuilt) finish();
    ReadTimelines();
    return node;
}

NodePtr LayoutBuilder::BuildNode(const Blueprint& element, Node* parent) {
    using enum MenuItem::Look;
    const base::XmlNode& xml = element.m_element;
    for (const Blueprint& child : element.m_children) {
        // Sheets are loaded before the node itself is made, wherever they stand among its
        // children, so that their pictures are there for it and for all below.
        if (child.m_element.m_name == "sheet") AddSheet({child.m_element, m_theme});
    }

    Attributes attributes(xml, m_theme);
    const NodePtr node = MakeNode(xml.m_name, attributes, RoomIn(parent));
    if (!node) xml.Fail(fmt::format("there is no element <{}>", xml.m_name));
    m_built.emplace_back(&element, node);
    Name(node, attributes.Text("name"));
    ReadCommon(*node, attributes, RoomIn(parent));
    // The shift of the repeats comes on top of the element's own position.
    node->SetPosition(node->Position() + element.Shift(RoomIn(parent)));
    if (attributes.Find("over")) m_whenBuilt.push_back(ReadOver(node, xml.m_name, attributes));

    const auto button = std::dynamic_pointer_cast<MenuItem>(node);
    // For a button outside a menu this is the new menu around it, and that is what the parent and
    // the caller must get.
    NodePtr outermost = button ? WireButton(button, attributes, parent) : node;
    BuildChildren(element, *node);

    if (const auto look = attributes.Find("look")) {
        auto* item = dynamic_cast<MenuItem*>(parent);
        // Without a parent the cast gives null too, so a root with "look" also fails here.
        if (!item) look->Fail("is for the children of a button");
        item->SetLook(look->Choice<MenuItem::Look>({{"normal", Normal}, {"pressed", Pressed}, {"disabled", Disabled}}),
                      node);
    } else if (parent) {
        parent->AddChild(outermost);
    }
    attributes.RejectUnread();
    return outermost;
}

void LayoutBuilder::BuildChildren(const Blueprint& element, Node& node) {
    const auto* scroll = dynamic_cast<ScrollView*>(&node);
    // The children of a scroll view belong to its container, which moves, and take their shares
    // from the container's size.
    Node& parent = scroll ? *scroll->Container() : node;
    for (const Blueprint& child : element.m_children) {
        const std::string& kind = child.m_element.m_name;
        if (kind == "sheet" || kind == "timeline" || kind == "animate") continue;
        // A container without a size would turn every share into 0, so it starts out as large as
        // the view.
        if (scroll && parent.ContentSize() == Size()) parent.SetContentSize(scroll->ViewSize());
        BuildNode(child, &parent);
    }
}

NodePtr LayoutBuilder::WireButton(const MenuItemPtr& button, Attributes& attributes, const Node* parent) {
    // Enters the caption in the owner under the name it already has.
    if (const LabelPtr& caption = button->Caption()) Name(caption, caption->Name());
    if (const std::string name = attributes.Text("on"); !name.empty()) {
        button->SetCallback([callback = m_owner.Bind(name)](int tag, MenuItem& item) { callback(&item, tag); }, name);
    }
    if (dynamic_cast<const Menu*>(parent)) return button;

    const auto menu = std::make_shared<Menu>();
    Name(menu, attributes.Text("menu"));
    // The menu is as large as the room the button was measured in: the parent, or the design area
    // for a root.
    menu->SetContentSize(RoomIn(parent));
    menu->SetTouchPriority(attributes.Int("priority"));
    // The menu now stands among the siblings in the button's place, so it needs the button's z to
    // keep the order.
    menu->SetZ(button->Z());
    menu->AddChild(button);
    return menu;
}

void LayoutBuilder::Name(const NodePtr& node, std::string name) {
    if (!name.empty()) {
        if (m_owner.m_names) m_owner.m_names->m_members.insert(name);
        // When a name comes twice, the node named last replaces the earlier one; parents are named
        // before their children.
        m_owner.m_members[name] = node;
    }
    node->SetName(std::move(name));
}

void LayoutBuilder::ReadTimelines() {
    TimelineReader reader(m_theme, [this](const std::string& name) {
        // A timeline calls the same handlers as a button but has neither a node nor a tag to pass.
        return [callback = m_owner.Bind(name)] { callback(nullptr, std::nullopt); };
    });
    std::vector<std::shared_ptr<Timelines>> found;
    for (const auto& [element, node] : m_built) {
        if (auto timelines = reader.Read(*element, node)) found.push_back(std::move(timelines));
    }
    // The new timelines go in front of those the owner already has, in the order in which their
    // nodes were made.
    m_owner.m_timelines.insert(m_owner.m_timelines.begin(), found.begin(), found.end());
}

}  // namespace platform
