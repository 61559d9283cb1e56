// What all players share: the clock, the dice, the tables read from the content pack, and the saved world in which
// players meet.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "base/random.h"
#include "server/core/section.h"
#include "server/options.h"

namespace server {

class World {
public:
    // Loads the saved world from the data folder. Raises a script error when the file exists and cannot be read.
    explicit World(StandInOptions options, const SectionTable& sections = GameSections());
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    const StandInOptions& Options() const { return m_options; }
    int64_t Now() const { return m_options.m_now(); }
    base::Random& Random() { return m_random; }

    // What `load` makes of the pack's folder; it is called once, on first use.
    template <typename T>
    const T& Table(T (*load)(const std::filesystem::path&)) {
        auto& table = m_tables[reinterpret_cast<uintptr_t>(load)];
        if (!table) table = std::make_shared<const T>(load(m_options.m_content));
        return *static_cast<const T*>(table.get());
    }

    // A section of the world, by its type in the section table.
    template <typename T>
    T& Shared() const {
        return static_cast<T&>(Find(typeid(T)));
    }

    // An id that nothing in the world had or will have, also across restarts. For letters, applications, records.
    int64_t NewId() { return ++m_lastId; }

    // Marks a player whose features should look at the world again, such as one to whom a letter was delivered.
    // The game server catches up each marked player who is online; one who is not finds it at the next login.
    void Touch(int64_t playerId) { m_pending.insert(playerId); }
    // The marks of the changes that were confirmed since the last call.
    std::set<int64_t> TakeTouched() { return std::exchange(m_touched, {}); }
    // Confirms the marks made since the last restore, once their change is saved everywhere.
    void Confirm() { m_touched.merge(m_pending); }

    // Saves the world atomically when it has changed since the last save, and gives the save before. Raises a script
    // error when it cannot.
    std::string Save();
    // Takes back the save that `Save` gave, for a change that failed after it; `Restore` then returns to it.
    void Revert(std::string previous);
    // Returns every section to the last save, and forgets the marks that are not confirmed.
    void Restore();

    std::filesystem::path SaveFile() const { return m_options.m_data / "world.json"; }

private:
    struct Entry {
        SectionRow m_row;
        std::unique_ptr<Section> m_section;
    };

    Section& Find(std::type_index type) const;
    void Visit(class Archive& save);

    StandInOptions m_options;
    base::Random m_random;
    std::map<uintptr_t, std::shared_ptr<const void>> m_tables;
    std::vector<Entry> m_sections;
    int64_t m_lastId = 0;
    std::set<int64_t> m_pending;
    std::set<int64_t> m_touched;
    std::string m_saved;  // the file's text, to which a failed request returns
};

}  // namespace server
