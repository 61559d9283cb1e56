// The code's side of a layout: its named nodes, its callbacks and its timelines. The format is in docs/content.md.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "platform/scene/node.h"

namespace platform {

class MenuItem;
class Timelines;

// What a node that follows a control (`over`) has found of it, as its follower looks each frame.
struct Followed {
    bool m_found = false;
    std::weak_ptr<Node> m_covered;
    // When the follower first looked in vain after the covered node had left the scene, if it has not found one since.
    std::optional<double> m_goneSince;
};

// What one kind of owner bound and what the layouts that it loaded named, gathered over a run so that a test can hold
// the two to each other.
struct LayoutNames {
    // Of its layouts.
    std::set<std::string> m_layouts;
    std::set<std::string> m_members;
    std::set<std::string> m_called;
    // Of the owner: its outlets and the other members that it looked up by name, the callbacks it bound, and those
    // that it offers to any layout that wants them.
    std::set<std::string> m_outlets;
    std::set<std::string> m_asked;
    std::set<std::string> m_callbacks;
    std::set<std::string> m_offered;
    // The names by which tables of rows know the owner, so that a test can hold the rows to its layouts.
    std::set<std::string> m_knownAs;
    // The callbacks that code ran by name, as a guide does for the player, whether the owner had them or not.
    std::set<std::string> m_run;
    // What was on show, as SetLayoutPlace named it, at each of its loads.
    std::set<std::string> m_places;
};

// A base for controllers and for nodes alike. It keeps the named nodes alive, but not an unnamed root.
class LayoutOwner : public virtual base::Owner {
public:
    // The item is null when a timeline or the code calls; the tag is absent when a timeline does.
    using Callback = std::function<void(MenuItem* item, std::optional<int> tag)>;

    // Virtual, so that a load knows the kind of owner that asks.
    virtual ~LayoutOwner() = default;

    // Builds a new copy; a name that an earlier load bound is bound anew. A missing or faulty file is a script error.
    NodePtr LoadLayout(const std::string& path);

    // `function` takes nothing, (int tag) or (int tag, MenuItem&), and is skipped once this owner is gone. A layout
    // keeps the function that stood when it was loaded; where none did, it looks again when it calls.
    template <class Function>
    void On(std::string name, Function function) {
        m_offered.erase(name);
        if (m_names) m_names->m_callbacks.insert(name);
        Install(std::move(name), std::move(function));
    }
    // The same for a callback that a layout may use or leave, such as those that a base class offers every layout.
    template <class Function>
    void Offer(std::string name, Function function) {
        m_offered.insert(name);
        if (m_names) m_names->m_offered.insert(name);
        Install(std::move(name), std::move(function));
    }

    // Notes a name by which a table of rows knows this owner; nothing but a test reads it.
    void KnownAs(std::string_view name) const {
        m_knownAs.emplace(name);
        if (m_names) m_names->m_knownAs.emplace(name);
    }

    // Runs the callback of that name as a button with the tag would, as when a guide acts for the player. Returns
    // false, and does nothing, when the owner has none of that name. One that needs its button is a script error.
    bool RunCallback(std::string_view name, int tag = 0);

    // Null when no loaded layout has the name, or its node is not a T.
    template <class T = Node>
    std::shared_ptr<T> FindMember(std::string_view name) const {
        if (m_names) m_names->m_asked.emplace(name);
        return std::dynamic_pointer_cast<T>(NodeNamed(name));
    }
    // The same, but a script error in place of null.
    template <class T = Node>
    std::shared_ptr<T> Member(std::string_view name) const {
        auto member = FindMember<T>(name);
        if (!member) RaiseUnbound(name);
        return member;
    }

    // The names that the nodes under the root, of this owner's layouts, follow (`over`) and have never found.
    std::vector<std::string> UnfoundTargets(const Node& root) const;
    // Those that they found and lost: for at least that many seconds of game time, the node that one covered last has
    // been off the scene and nothing of its name in view. A control scrolled out of view is still on the scene, and one
    // that its screen reopens is found again.
    std::vector<std::string> LostTargets(const Node& root, double seconds) const;
    // The controls that they lie over, as they last found them, while those are alive.
    std::vector<NodePtr> CoveredNodes(const Node& root) const;

    // Plays the timeline in the latest layout, or sub-layout of it, that has one of that name. When none has, it
    // returns false and notes the name in MissingTimelines.
    bool Play(std::string_view timeline);
    // The same in the one layout or sub-layout whose root this is.
    bool Play(const Node& root, std::string_view timeline);

private:
    friend class LayoutBuilder;
    template <class T>
    friend class Outlet;

    template <class Function>
    void Install(std::string name, Function function) {
        m_callbacks[std::move(name)] = [function](MenuItem* item, std::optional<int> tag) mutable {
            if constexpr (std::is_invocable_v<Function&>) {
                function();
            } else if constexpr (std::is_invocable_v<Function&, int>) {
                function(TagOf(tag));
            } else {
                function(TagOf(tag), ItemOf(item));
            }
        };
    }

    static int TagOf(std::optional<int> tag);
    static MenuItem& ItemOf(MenuItem* item);
    NodePtr NodeNamed(std::string_view name) const;
    [[noreturn]] void RaiseUnbound(std::string_view name) const;
    Callback Bind(const std::string& name);
    bool PlayIn(const Node* root, std::string_view timeline);

    std::map<std::string, NodePtr, std::less<>> m_members;
    std::map<std::string, Callback, std::less<>> m_callbacks;
    mutable std::set<std::string> m_outlets;
    std::set<std::string> m_offered;
    mutable std::set<std::string> m_knownAs;
    // This kind of owner's entry in LayoutNamesByOwner, from its first load on.
    std::shared_ptr<LayoutNames> m_names;
    // The latest layout first, and a root before its sub-layouts.
    std::vector<std::shared_ptr<Timelines>> m_timelines;
    struct Following {
        std::weak_ptr<Node> m_node;
        std::string m_target;
        std::shared_ptr<const Followed> m_followed;
    };
    std::vector<Following> m_followers;
};

// A member of a LayoutOwner that stands for the layout's node of the same name. Declare it with OUTLET.
template <class T>
class Outlet {
public:
    Outlet(const LayoutOwner& owner, const char* name) : m_owner(owner), m_name(name) { owner.m_outlets.emplace(name); }
    Outlet(const Outlet&) = delete;
    Outlet& operator=(const Outlet&) = delete;

    explicit operator bool() const { return m_owner.FindMember<T>(m_name) != nullptr; }

    // Each raises a script error while the outlet is unbound.
    std::shared_ptr<T> Get() const { return m_owner.Member<T>(m_name); }
    T* operator->() const { return Get().get(); }
    T& operator*() const { return *Get(); }

private:
    const LayoutOwner& m_owner;
    const char* m_name;
};

// `OUTLET(platform::Label, m_labelName);`
#define OUTLET(Type, name)          \
    ::platform::Outlet<Type> name { \
        *this, #name                \
    }

// Every timeline that was asked for and absent since the engine started, so that a test can fail on them.
const std::set<std::string>& MissingTimelines();

// Names what is on show for the loads that follow, so that LayoutNames can tell where each owner loads.
void SetLayoutPlace(std::string_view place);

// By the name of the owner's class, every owner that has loaded a layout since the engine started.
const std::map<std::string, std::shared_ptr<LayoutNames>>& LayoutNamesByOwner();

}  // namespace platform
