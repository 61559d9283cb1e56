/*
 * Holds the sections that players share and keeps them in one save file. Save hands back the text
 * it replaced, so that a player's commit can Revert the world when its own save fails. Restore
 * then reads the text held in memory back into the sections.
 */
#include "server/core/world.h"

#include "base/file.h"
#include "base/log.h"
#include "base/script_error.h"
#include "server/core/archive.h"

namespace server {

World::World(StandInOptions options, const SectionTable& sections)
    : m_options(std::move(options)), m_random(m_options.m_seed) {
    for (const SectionRow& row : sections) m_sections.push_back({row, row.m_make(*this)});
    const std::filesystem::path file = SaveFile();
    if (!std::filesystem::exists(file)) {
        Save();
        return;
    }
    m_saved = base::ReadFile(file).value_or("");
    try {
        Archive::Read(m_saved, [this](Archive& save) { Visit(save); });
    } catch (const std::exception& error) {
        base::Raise("{}: cannot be read: {}", file.string(), error.what());
    }
}

World::~World() = default;

std::string World::Save() {
    std::string text = Archive::Write([this](Archive& save) { Visit(save); });
    // Nothing changed, so the text given back equals the current one and a later Revert with it
    // does nothing.
    if (text == m_saved) return m_saved;
    base::WriteFileAtomically(SaveFile(), text);
    return std::exchange(m_saved, std::move(text));
}

void World::Revert(std::string previous) {
    if (previous == m_saved) return;
    m_saved = std::move(previous);
    try {
        base::WriteFileAtomically(SaveFile(), m_saved);
    } catch (const std::exception& error) {
        // Logged rather than thrown, because Player::Commit calls this while it is passing on its
        // own failure.
        base::LogError("{}", error.what());
    }
}

void World::Restore() {
    m_pending.clear();
    // The last id goes back too. If 7 was saved and a refused request took 8, the next request
    // takes 8 again.
    Archive::Read(m_saved, [this](Archive& save) { Visit(save); });
}

Section& World::Find(std::type_index type) const {
    for (const Entry& entry : m_sections) {
        if (entry.m_row.m_type == type) return *entry.m_section;
    }
    base::Raise("{} is not in the section table", type.name());
}

void World::Visit(Archive& save) {
    save("last id", m_lastId);
    for (const Entry& entry : m_sections) save(entry.m_row.m_saveName, *entry.m_section);
}

}  // namespace server
