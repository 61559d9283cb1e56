// A node of the scene graph: a place, a look and children, with the actions and the update function that move it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/owner.h"
#include "base/script_error.h"
#include "platform/action/action_runner.h"
#include "platform/geometry.h"
#include "platform/graphics/color.h"

namespace platform {

class Canvas;
class Node;
using NodePtr = std::shared_ptr<Node>;

// The origin is bottom-left and y points up; children sit relative to their parent's bottom-left corner. Nodes are
// made with std::make_shared or Add. A removed node lives to the end of the frame, so it may remove itself anywhere.
class Node : public virtual base::Owner, public std::enable_shared_from_this<Node> {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    static int LiveCount();
    // The update functions of every node, such as the countdowns of labels.
    static int UpdateCount();

    Point Position() const { return m_position; }
    void SetPosition(Point position) { m_position = position; }
    void SetPosition(double x, double y) { m_position = {x, y}; }
    void SetX(double x) { m_position.x = x; }
    void SetY(double y) { m_position.y = y; }
    // The point of the content, from (0, 0) to (1, 1), that lies at the position and that it scales and turns about.
    Point Anchor() const { return m_anchor; }
    void SetAnchor(Point anchor) { m_anchor = anchor; }
    Size ContentSize() const { return m_contentSize; }
    virtual void SetContentSize(Size size) { m_contentSize = size; }
    double ScaleX() const { return m_scaleX; }
    double ScaleY() const { return m_scaleY; }
    void SetScale(double scale) { m_scaleX = m_scaleY = scale; }
    void SetScaleX(double scale) { m_scaleX = scale; }
    void SetScaleY(double scale) { m_scaleY = scale; }
    // Degrees, clockwise.
    double Rotation() const { return m_rotation; }
    void SetRotation(double degrees) { m_rotation = degrees; }

    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    Color Tint() const { return WithAlpha(m_color, 255); }
    void SetTint(Color tint) { m_color = WithAlpha(tint, m_color.a); }
    int Opacity() const { return m_color.a; }
    void SetOpacity(int opacity);
    // Whether this node's opacity or tint also applies to everything below it.
    void SetCascadeOpacity(bool cascade) { m_cascadeOpacity = cascade; }
    void SetCascadeTint(bool cascade) { m_cascadeTint = cascade; }

    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    // A negative z draws before the parent; equal ones draw in the order they were added or last given a z.
    int Z() const { return m_z; }
    void SetZ(int z);

    // A child that has a parent already is moved here. Adding no node at all is a script error.
    void AddChild(NodePtr child);
    void AddChild(NodePtr child, int z);
    void AddChild(NodePtr child, int z, int tag);
    template <class T = Node, class... Args>
    std::shared_ptr<T> Add(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        AddChild(child);
        return child;
    }
    // Removing stops the actions and update functions of the whole subtree; detaching only pauses them.
    void RemoveFromParent();
    void Detach();
    void RemoveChild(const NodePtr& child);
    void RemoveChildByTag(int tag);
    void RemoveAllChildren();

    Node* Parent() const { return m_parent; }
    // In drawing order.
    const std::vector<NodePtr>& Children() const { return m_children; }
    // The earliest added direct child with the tag; null when there is none or it is not a T.
    NodePtr ChildByTag(int tag) const;
    template <class T>
    std::shared_ptr<T> ChildByTag(int tag) const {
        return std::dynamic_pointer_cast<T>(ChildByTag(tag));
    }
    // The same for a child that the layout must have: a script error of the line that asks, when it has not.
    template <class T = Node>
    T& Child(int tag, const char* function = __builtin_FUNCTION(), const char* file = __builtin_FILE(),
             int line = __builtin_LINE()) const {
        const std::shared_ptr<T> child = ChildByTag<T>(tag);
        if (!child) {
            base::Raise(
                {"the node \"{}\" has no child tagged {} of the kind that the code expects", function, file, line},
                m_name, tag);
        }
        return *child;
    }
    // The first descendant with the name, at any depth.
    NodePtr Find(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> Find(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(Find(name));
    }
    // This node and its descendants in drawing order. The visitor must not add or remove nodes.
    void Visit(const std::function<void(Node&)>& visitor);
    // Whether this is `ancestor` or lies below it.
    bool IsWithin(const Node& ancestor) const;
    bool IsOnScene() const { return m_onScene; }
    // On the scene, and neither it nor an ancestor is hidden.
    bool IsShown() const;

    Transform ToParentTransform() const;
    Transform ToWorldTransform() const;
    Point ToWorld(Point local) const { return ToWorldTransform().Apply(local); }
    Point ToLocal(Point world) const;
    Rect ContentBox() const { return {0, 0, m_contentSize.width, m_contentSize.height}; }
    // The content's box in the parent's space, and in the scene's.
    Rect BoundingBox() const { return ToParentTransform().Apply(ContentBox()); }
    Rect WorldBox() const { return ToWorldTransform().Apply(ContentBox()); }
    bool Contains(Point world) const;
    // Whether an ancestor's clip hides whatever this node has at the point.
    bool IsClippedAt(Point world) const;

    // The first step comes with the next frame's actions, never inside this call. Actions wait while off the scene.
    void Run(Action action, int tag = kNoTag) { m_actions.Add(*this, std::move(action), tag); }
    void StopAction(int tag) { m_actions.Stop(tag); }
    void StopAllActions() { m_actions.StopAll(); }
    bool IsRunning(int tag) const { return m_actions.IsRunning(tag); }
    bool HasActions() const { return !m_actions.IsIdle(); }
    // Timers that are actions of this node.
    void After(double seconds, std::function<void()> callback, int tag = kNoTag);
    void Every(double seconds, std::function<void()> callback, int tag = kNoTag);
    // The one function called each frame while on the scene; it may replace or clear itself.
    void SetUpdate(std::function<void(double seconds)> update);
    void ClearUpdate();
    bool HasUpdate() const { return m_update != nullptr; }

    // Draws the subtree in the parent's space, or in the node's own.
    void Render(Canvas& canvas) const;
    void RenderContent(Canvas& canvas) const;

protected:
    // The node joined or left the scene; parents hear of entering before their children, and of leaving after them.
    virtual void OnEnter() {}
    virtual void OnExit() {}
    // The node or an ancestor was removed, not merely detached.
    virtual void OnCleanUp() {}
    // Per-frame work of a kind of node, apart from the update function, which is its user's. Off until SetTicking.
    // Says whether it did anything, as a node at rest need not.
    virtual bool Tick(double /*seconds*/) { return false; }
    void SetTicking(bool ticking) { m_ticking = ticking; }

    // Draws the node itself, in its own space.
    virtual void Draw(Canvas& /*canvas*/) const {}
    // For a node that draws its children itself, in Draw.
    virtual bool DrawsChildren() const { return false; }
    // The part of its own space to which its descendants are confined.
    virtual std::optional<Rect> ClipBox() const { return std::nullopt; }

private:
    friend class Engine;
    friend class Scheduler;

    void Insert(NodePtr child);
    void Enter();
    void Exit();
    void CleanUp();

    Point m_position;
    Point m_anchor;
    Size m_contentSize;
    double m_scaleX = 1;
    double m_scaleY = 1;
    double m_rotation = 0;
    Color m_color;
    bool m_visible = true;
    bool m_cascadeOpacity = false;
    bool m_cascadeTint = false;
    bool m_onScene = false;
    bool m_ticking = false;
    int m_tag = kNoTag;
    int m_z = 0;
    std::string m_name;
    Node* m_parent = nullptr;
    std::vector<NodePtr> m_children;
    uint64_t m_childrenAdded = 0;
    uint64_t m_arrival = 0;
    ActionRunner m_actions;
    std::shared_ptr<std::function<void(double)>> m_update;
};

}  // namespace platform
