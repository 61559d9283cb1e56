/*
 * Applies the two tables to a screen. For the entries it binds one handler to each callback name;
 * a press finds the row by the button's tag, checks its lock, prepares the parameters and only
 * then pushes the return entry and announces the screen to open. For the red dots it sets the
 * nodes once, and again when one of a row's signals arrives. Both sides read a lock through the
 * same visitor, at the moment of use.
 */
#include "view/common/feature_table.h"

#include <algorithm>
#include <set>

#include "model/guide/guide_manager.h"
#include "model/player/player_manager.h"
#include "view/common/dialogs.h"
#include "view/core/view_manager.h"

namespace view {
namespace {

using Lock = std::optional<std::vector<std::string>>;

// An empty result means open; otherwise it holds the badge's texts, so testing the result tests
// for a lock.
struct LockTexts {
    Lock operator()(std::monostate) const { return std::nullopt; }
    Lock operator()(GuideLock lock) const {
        const auto& guide = FindModel<GuideManager>();
        if (guide.IsSystemOpen(lock.m_system)) return std::nullopt;
        return std::vector{guide.GetOpenDesc(lock.m_system)};
    }
    Lock operator()(LevelLock lock) const {
        if (FindModel<PlayerManager>().Level() >= lock.m_level) return std::nullopt;
        return std::vector{std::to_string(lock.m_level)};
    }
    // Four texts of one character each, which together say "not yet open".
    Lock operator()(NeverOpen) const { return std::vector<std::string>{"暂", "未", "开", "启"}; }
};

void Refresh(const LayoutOwner& owner, const RedDot& dot) {
    const NodePtr node = owner.FindMember(dot.m_outlet);
    if (!node || std::visit(LockTexts{}, dot.m_lock)) return;
    if (const std::optional<bool> shows = dot.m_shows()) node->SetVisible(*shows);
}

}  // namespace

const FeatureEntry* FeatureTable::Find(std::string_view owner, std::string_view callback, int tag) const {
    for (const FeatureEntry& entry : m_entries) {
        const EntryPlace& place = entry.m_place;
        // The first match in table order wins, so a row without a tag hides any later row for the
        // same callback, whatever its tag.
        if (place.m_owner == owner && place.m_callback == callback && (!place.m_tag || *place.m_tag == tag))
            return &entry;
    }
    return nullptr;
}

Lock LockOf(const FeatureEntry& entry) {
    return std::visit(LockTexts{}, entry.m_lock);
}

void OpenEntry(const FeatureEntry& entry, const Params& returnParams) {
    if (LockOf(entry)) return PopError(GetDesc("该系统尚未开启，敬请期待"));
    std::optional<Params> params = entry.m_prepare ? entry.m_prepare() : Params{};
    // Nothing has been pushed yet, so a refusal leaves the way back untouched.
    if (!params) return;
    Views().AddReturnView(entry.m_returnTo, returnParams);
    NotifyDispatch::Instance().AddNotification(entry.m_openType, std::move(*params));
}

void BindEntries(LayoutOwner& owner, std::string_view ownerName, const std::function<Params()>& returnParams) {
    owner.KnownAs(ownerName);
    // Rows may share a callback and differ by tag; the set binds it once. The handlers keep views,
    // so the owner name and the rows' strings must outlive them.
    std::set<std::string_view> callbacks;
    for (const FeatureEntry& entry : Features().Entries()) {
        if (entry.m_place.m_owner == ownerName && !entry.m_place.m_callback.empty())
            callbacks.insert(entry.m_place.m_callback);
    }
    for (std::string_view callback : callbacks) {
        owner.On(std::string(callback), [ownerName, callback, returnParams](int tag) {
            // A tag that no row names does nothing.
            if (const FeatureEntry* entry = Features().Find(ownerName, callback, tag))
                OpenEntry(*entry, returnParams ? returnParams() : Params{});
        });
    }
}

void ShowRedDots(const LayoutOwner& owner, Listener& listener, std::string_view ownerName) {
    owner.KnownAs(ownerName);
    // Copies, since a row added later must not move the ones that a listener holds.
    std::vector<RedDot> dots;
    std::set<NOTIFY_TAG> signals;
    for (const RedDot& dot : Features().Dots()) {
        if (dot.m_owner != ownerName) continue;
        dots.push_back(dot);
        signals.insert(dot.m_signals.begin(), dot.m_signals.end());
    }
    for (const RedDot& dot : dots) Refresh(owner, dot);
    for (NOTIFY_TAG signal : signals) {
        // Holds the owner by reference, so the listening must not outlast it.
        listener.Listen(signal, [&owner, dots, signal] {
            for (const RedDot& dot : dots) {
                if (std::ranges::find(dot.m_signals, signal) != dot.m_signals.end()) Refresh(owner, dot);
            }
        });
    }
}

}  // namespace view
