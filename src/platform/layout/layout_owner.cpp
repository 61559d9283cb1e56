/*
 * Ties an owner to the layouts that it loads, and gathers for each class of owner which names were
 * used. LoadLayout clears out dead records, joins the owner to the shared record of its class and
 * leaves the nodes to LayoutBuilder. Play, RunCallback and the member lookups then work on what
 * the loads left in the owner. Names registered before the first load wait in the owner's own sets
 * and are copied across by the load; callbacks registered later also go straight to the shared
 * record through m_names.
 */
#include "platform/layout/layout_owner.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "base/log.h"
#include "base/lookup.h"
#include "base/script_error.h"
#include "platform/control/menu_item.h"
#include "platform/engine.h"
#include "platform/layout/layout_builder.h"
#include "platform/layout/timelines.h"

namespace platform {
namespace {

struct MissingNames {
    std::set<std::string> m_names;
};

struct NamesByOwner {
    std::map<std::string, std::shared_ptr<LayoutNames>> m_owners;
    std::string m_place;
};

// Falls back to the raw type name when demangling fails, so that the class still has a key.
std::string ClassName(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    std::free(readable);  // NOLINT(cppcoreguidelines-no-malloc): the demangler allocates with malloc
    return name;
}

}  // namespace

NodePtr LayoutOwner::LoadLayout(const std::string& path) {
    // An owner may load many times, so entries whose nodes have gone are dropped before the new
    // load adds its own.
    std::erase_if(m_timelines, [](const auto& timelines) { return !timelines->Root(); });
    std::erase_if(m_followers, [](const Following& follower) { return follower.m_node.expired(); });
    auto& byOwner = Engine::Current().Service<NamesByOwner>();
    // The type is the dynamic one, because the class has a virtual destructor, so owners of one
    // class share a record. A load from within a base class's constructor would count under that
    // base.
    auto& names = byOwner.m_owners[ClassName(typeid(*this))];
    if (!names) names = std::make_shared<LayoutNames>();
    m_names = names;
    names->m_layouts.insert(path);
    if (!byOwner.m_place.empty()) names->m_places.insert(byOwner.m_place);
    names->m_outlets.insert(m_outlets.begin(), m_outlets.end());
    names->m_offered.insert(m_offered.begin(), m_offered.end());
    names->m_knownAs.insert(m_knownAs.begin(), m_knownAs.end());
    for (const auto& [name, callback] : m_callbacks) {
        // Offered names are kept apart, so that a callback which no layout uses counts as bound
        // only if it came through On.
        if (!m_offered.contains(name)) names->m_callbacks.insert(name);
    }
    return LayoutBuilder(*this).Build(Engine::Current().Service<Blueprints>().Get(path));
}

bool LayoutOwner::Play(std::string_view timeline) {
    return PlayIn(nullptr, timeline);
}

bool LayoutOwner::Play(const Node& root, std::string_view timeline) {
    return PlayIn(&root, timeline);
}

// A null root matches every layout. The search ends at the first entry that can play the name, so
// the order of m_timelines decides between layouts that share one. With a root given, a name that
// exists only under another root is logged and noted as missing too.
bool LayoutOwner::PlayIn(const Node* root, std::string_view timeline) {
    for (const auto& timelines : m_timelines) {
        if ((!root || timelines->Root().get() == root) && timelines->Play(timeline)) return true;
    }
    base::Log("There is no timeline \"{}\"", timeline);
    Engine::Current().Service<MissingNames>().m_names.emplace(timeline);
    return false;
}

// Followers are listed singly, so two living nodes that follow the same unfound name give it
// twice.
std::vector<std::string> LayoutOwner::UnfoundTargets(const Node& root) const {
    std::vector<std::string> unfound;
    for (const Following& follower : m_followers) {
        const NodePtr node = follower.m_node.lock();
        if (node && !follower.m_followed->m_found && node->IsWithin(root)) unfound.push_back(follower.m_target);
    }
    return unfound;
}

std::vector<std::string> LayoutOwner::LostTargets(const Node& root, double seconds) const {
    std::vector<std::string> lost;
    const double now = Engine::Current().Time();
    for (const Following& follower : m_followers) {
        const NodePtr node = follower.m_node.lock();
        const std::optional<double> since = follower.m_followed->m_goneSince;
        // The limit is inclusive: with a loss noted at 10.0 and `seconds` at 2, the target is
        // listed from 12.0 on.
        if (node && since && now - *since >= seconds && node->IsWithin(root)) lost.push_back(follower.m_target);
    }
    return lost;
}

std::vector<NodePtr> LayoutOwner::CoveredNodes(const Node& root) const {
    std::vector<NodePtr> covered;
    for (const Following& follower : m_followers) {
        const NodePtr node = follower.m_node.lock();
        NodePtr control = follower.m_followed->m_covered.lock();
        if (node && control && node->IsWithin(root)) covered.push_back(std::move(control));
    }
    return covered;
}

bool LayoutOwner::RunCallback(std::string_view name, int tag) {
    if (m_names) m_names->m_run.emplace(name);
    // The copy keeps the function alive even if it binds its own name anew while it runs.
    const Callback callback = base::ValueOr(m_callbacks, name);
    if (callback) callback(nullptr, tag);
    return callback != nullptr;
}

// An absent tag is an error and not 0, because 0 is a valid tag and the default of RunCallback.
int LayoutOwner::TagOf(std::optional<int> tag) {
    if (!tag) base::Raise("a timeline has called a callback that takes a tag");
    return *tag;
}

MenuItem& LayoutOwner::ItemOf(MenuItem* item) {
    return base::Require(item, "button: a callback that takes its button was called without one");
}

NodePtr LayoutOwner::NodeNamed(std::string_view name) const {
    return base::ValueOr(m_members, name);
}

// Looks again without the cast of FindMember, which tells a node of the wrong class from a name
// that is not there.
void LayoutOwner::RaiseUnbound(std::string_view name) const {
    if (NodeNamed(name)) base::Raise("the layout's member {} is not the kind of node that the code expects", name);
    base::Raise("the layout has no member {}", name);
}

LayoutOwner::Callback LayoutOwner::Bind(const std::string& name) {
    if (m_names) m_names->m_called.insert(name);
    // `taken` is copied when the layout binds, so a later On under the same name leaves this
    // closure as it is. The closure holds a bare `this`, so it relies on Guard to skip it once the
    // owner is gone.
    return Guard([this, name, taken = base::ValueOr(m_callbacks, name)](MenuItem* item, std::optional<int> tag) {
        if (const Callback callback = taken ? taken : base::ValueOr(m_callbacks, name)) {
            callback(item, tag);
        } else {
            base::Log("There is no callback \"{}\"", name);
        }
    });
}

const std::set<std::string>& MissingTimelines() {
    return Engine::Current().Service<MissingNames>().m_names;
}

void SetLayoutPlace(std::string_view place) {
    Engine::Current().Service<NamesByOwner>().m_place = place;
}

const std::map<std::string, std::shared_ptr<LayoutNames>>& LayoutNamesByOwner() {
    return Engine::Current().Service<NamesByOwner>().m_owners;
}

}  // namespace platform
