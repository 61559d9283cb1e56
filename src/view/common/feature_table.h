// Two tables that start-up fills, so that a feature adds rows and not code: the ways into the features from the
// buttons and buildings of other screens, and the red dots that say where something waits.
#pragma once

#include <optional>
#include <variant>

#include "base/current.h"
#include "view/core/prelude.h"

namespace view {

// The tutorial unlocks the system of this manager tag; while it is locked, its text is written on a building.
struct GuideLock {
    MGR_TAG m_system;
};
// Open from this player level; the level is written on a building while the player is below it.
struct LevelLock {
    int m_level;
};
// Not yet open to anyone.
struct NeverOpen {};

using EntryLock = std::variant<std::monostate, GuideLock, LevelLock, NeverOpen>;

// A button or building of a screen: the screen's (or the town's) class name, the layout callback that the button
// calls (empty for a building) and the button's tag (nothing when any tag will do).
struct EntryPlace {
    std::string_view m_owner;
    std::string_view m_callback;
    std::optional<int> m_tag;
};

struct FeatureEntry {
    EntryPlace m_place;
    EntryLock m_lock;
    // Pushed first, with the parameters that the screen gives, so that the opened screen's return leads back.
    NOTIFY_TAG m_returnTo = NOTIFY_TAG::PLAYER_MAINMENU_OPEN;
    NOTIFY_TAG m_openType = NOTIFY_TAG::PLAYER_MAINMENU_OPEN;
    // Sends what the opened screen needs and gives its open parameters, or nothing to stay (having said why).
    std::function<std::optional<Params>()> m_prepare;
};

// A dot of a screen's layout and the managers' answer to whether it shows. Nothing leaves the dot as it stands.
struct RedDot {
    std::string_view m_owner;
    std::string_view m_outlet;
    // The lock of the building or button that the dot marks: while it is shut, the dot stands as it is, unasked.
    EntryLock m_lock;
    std::function<std::optional<bool>()> m_shows;
    // Asked again on each of these; the rows that hear one signal are asked in table order.
    std::vector<NOTIFY_TAG> m_signals = {NOTIFY_TAG::MAIL_MAIN_REDDOT};
};

class FeatureTable : public base::Current<FeatureTable> {
public:
    FeatureTable() = default;

    void Add(FeatureEntry entry) { m_entries.push_back(std::move(entry)); }
    void Add(RedDot dot) { m_dots.push_back(std::move(dot)); }

    const std::vector<FeatureEntry>& Entries() const { return m_entries; }
    const std::vector<RedDot>& Dots() const { return m_dots; }

    // Null when no row stands at that place.
    const FeatureEntry* Find(std::string_view owner, std::string_view callback, int tag) const;

private:
    std::vector<FeatureEntry> m_entries;
    std::vector<RedDot> m_dots;
};

inline FeatureTable& Features() {
    return FeatureTable::Instance();
}

// The texts for the labels of a shut building's badge; nothing while it is open. Reads the lock anew.
std::optional<std::vector<std::string>> LockOf(const FeatureEntry& entry);

// A shut entry says so and opens nothing; an open one pushes its return entry and opens its screen on the next frame.
void OpenEntry(const FeatureEntry& entry, const Params& returnParams = {});

// Binds the layout callbacks of the owner's rows; `returnParams` gives the parameters of their return entry.
void BindEntries(LayoutOwner& owner, std::string_view ownerName, const std::function<Params()>& returnParams = {});

// Sets the owner's dots now, and again on their signals while the listener lasts.
void ShowRedDots(const LayoutOwner& owner, Listener& listener, std::string_view ownerName);

}  // namespace view
