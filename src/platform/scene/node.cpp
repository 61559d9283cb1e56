// A node's place in the tree, and its life on the scene.
#include "platform/scene/node.h"

#include <algorithm>
#include <utility>

#include "base/script_error.h"
#include "platform/action/actions.h"
#include "platform/engine.h"

namespace platform {
namespace {

int s_liveCount = 0;
int s_updateCount = 0;

}  // namespace

Node::Node() {
    ++s_liveCount;
}

Node::~Node() {
    // Children held elsewhere outlive this node, and their plain parent pointer would dangle.
    for (const NodePtr& child : m_children) child->m_parent = nullptr;
    ClearUpdate();
    --s_liveCount;
}

int Node::LiveCount() {
    return s_liveCount;
}

int Node::UpdateCount() {
    return s_updateCount;
}

void Node::SetZ(int z) {
    m_z = z;
    if (!m_parent) return;
    // Held here, since the parent's pointer may be the only owner while the node is out of the
    // list. It goes back in after its equals, so setting the same z again brings it in front of
    // them.
    NodePtr self = shared_from_this();
    std::erase(m_parent->m_children, self);
    m_parent->Insert(std::move(self));
}

// Held by value: detaching may erase the caller's pointer from the old parent, and entering may remove the node again.
void Node::AddChild(NodePtr child) {  // NOLINT(performance-unnecessary-value-param)
    // Checked before anything is detached, so a refused child stays where it was.
    if (IsWithin(base::Require(child, "node to add"))) base::Raise("a node cannot be added to itself or below itself");
    // Detaching leaves out CleanUp, so actions and the update survive a move to another parent.
    child->Detach();
    child->m_parent = this;
    child->m_arrival = ++m_childrenAdded;
    Insert(child);
    // Entering comes last, so that OnEnter already finds the node in its place in the tree.
    if (m_onScene) child->Enter();
}

void Node::AddChild(NodePtr child, int z) {
    if (child) child->SetZ(z);
    AddChild(std::move(child));
}

void Node::AddChild(NodePtr child, int z, int tag) {
    if (child) child->SetTag(tag);
    AddChild(std::move(child), z);
}

void Node::Insert(NodePtr child) {
    // Keeps the children sorted by z, with a newcomer after its equals: a 0 added to 0, 0, 5 goes
    // just before the 5.
    const auto place = std::ranges::upper_bound(m_children, child->m_z, {}, &Node::m_z);
    m_children.insert(place, std::move(child));
}

void Node::RemoveFromParent() {
    if (!m_parent) return;
    const NodePtr self = shared_from_this();
    Detach();
    CleanUp();
}

void Node::Detach() {
    if (!m_parent) return;
    const NodePtr self = shared_from_this();
    if (Engine::Exists()) Engine::Current().FreeLater(self);
    // It leaves while it still has its parent, and may remove itself as it does.
    Exit();
    if (m_parent) std::erase(std::exchange(m_parent, nullptr)->m_children, self);
}

void Node::RemoveChild(const NodePtr& child) {
    if (child && child->m_parent == this) child->RemoveFromParent();
}

void Node::RemoveChildByTag(int tag) {
    RemoveChild(ChildByTag(tag));
}

void Node::RemoveAllChildren() {
    // Walks a copy, because each removal changes the list; RemoveChild passes over a child that
    // has meanwhile gone elsewhere.
    for (const NodePtr& child : std::vector(m_children)) RemoveChild(child);
}

void Node::Enter() {
    // The flag is set before OnEnter, so children added in there enter at once, and the loop below
    // then finds them entered and does nothing.
    if (std::exchange(m_onScene, true)) return;
    base::Protected([this] { OnEnter(); });
    for (const NodePtr& child : std::vector(m_children)) {
        // Asked again for each child, since an earlier callback may have taken this node off the
        // scene or moved the child.
        if (m_onScene && child->m_parent == this) child->Enter();
    }
}

// The reverse order of Enter: the children leave before this node's OnExit runs. A node that is
// not on the scene is passed over.
void Node::Exit() {
    if (!std::exchange(m_onScene, false)) return;
    for (const NodePtr& child : std::vector(m_children)) {
        if (child->m_parent == this) child->Exit();
    }
    base::Protected([this] { OnExit(); });
}

void Node::CleanUp() {
    StopAllActions();
    ClearUpdate();
    OnCleanUp();
    // Goes down the whole subtree, whether or not it was on the scene, so removing a node also
    // stops what its descendants were running.
    for (const NodePtr& child : std::vector(m_children)) child->CleanUp();
}

NodePtr Node::ChildByTag(int tag) const {
    NodePtr earliest;
    for (const NodePtr& child : m_children) {
        // The children are sorted by z, so the order of arrival decides: of two with the same tag,
        // the one added first wins, even if it is drawn later.
        if (child->m_tag == tag && (!earliest || child->m_arrival < earliest->m_arrival)) earliest = child;
    }
    return earliest;
}

NodePtr Node::Find(std::string_view name) const {
    for (const NodePtr& child : m_children) {
        if (child->m_name == name) return child;
        // Searches depth first, so a match deep below the first child comes before a second child
        // of that name. The node's own name is not tested.
        if (NodePtr found = child->Find(name)) return found;
    }
    return nullptr;
}

// Children with a negative z come before the node and the others after it. The visitor must not
// add, remove or reorder children on the way, since the iterators point into the live list.
void Node::Visit(const std::function<void(Node&)>& visitor) {
    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_z < 0; ++child) (*child)->Visit(visitor);
    visitor(*this);
    for (; child != m_children.end(); ++child) (*child)->Visit(visitor);
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

bool Node::IsShown() const {
    return m_onScene && m_visible && (!m_parent || m_parent->IsShown());
}

void Node::After(double seconds, std::function<void()> callback, int tag) {
    // Run as an action, so StopAllActions, and with it removal from the parent, cancels the
    // callback.
    Run(Sequence(Delay(seconds), Call(std::move(callback))), tag);
}

void Node::Every(double seconds, std::function<void()> callback, int tag) {
    // The delay stands first, so the first call comes after a full interval and not at once.
    Run(RepeatForever(Sequence(Delay(seconds), Call(std::move(callback)))), tag);
}

void Node::SetUpdate(std::function<void(double)> update) {
    // Clearing first keeps the count right when one update replaces another; an empty function
    // just ends the old one.
    ClearUpdate();
    if (!update) return;
    m_update = std::make_shared<std::function<void(double)>>(std::move(update));
    ++s_updateCount;
}

void Node::ClearUpdate() {
    if (m_update) --s_updateCount;
    m_update.reset();
}

}  // namespace platform
