// One part of the world that all players share, saved with the rest of it: ranks, letters in transit, applications.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace server {

class Archive;
class World;

// Only the game server's thread touches the world. A player's request that changes a section is all or nothing
// with the player's own state: a refusal returns the whole world to its last save.
class Section {
public:
    explicit Section(World& world) : m_world(world) {}
    virtual ~Section() = default;
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;

    virtual void Saved(Archive&) {}

protected:
    World& GetWorld() const { return m_world; }

private:
    World& m_world;
};

struct SectionRow {
    std::string m_saveName;
    std::type_index m_type;
    std::unique_ptr<Section> (*m_make)(World&);
};

using SectionTable = std::vector<SectionRow>;

template <typename T>
SectionRow SectionOf(std::string saveName) {
    return {std::move(saveName), typeid(T),
            [](World& world) -> std::unique_ptr<Section> { return std::make_unique<T>(world); }};
}

// The sections of the game's world, beside its feature table.
SectionTable GameSections();

}  // namespace server
