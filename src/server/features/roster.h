// The world's public records of its players, as others see them: in ranks, as opponents, in a search by name.
#pragma once

#include "server/core/feature.h"
#include "server/core/section.h"

namespace server {

struct RosterRanger {
    int32_t m_tmplId = 0;
    int32_t m_level = 0;

    void Saved(Archive& save) { save("template", m_tmplId)("level", m_level); }
    bool operator==(const RosterRanger&) const = default;
};

struct PublicRecord {
    int64_t m_id = 0;
    std::string m_name;
    int32_t m_level = 0;
    int32_t m_headId = 0;
    int32_t m_power = 0;                       // of the lineup
    std::map<int32_t, RosterRanger> m_lineup;  // by position, 1 to 6

    void Saved(Archive& save) {
        save("id", m_id)("name", m_name)("level", m_level)("head", m_headId)("power", m_power)("lineup", m_lineup);
    }
    bool operator==(const PublicRecord&) const = default;
};

// Every player who has logged in since the world began, also those who are not online.
class Roster : public Section {
public:
    using Section::Section;
    void Saved(Archive& save) override { save("players", m_records); }

    const PublicRecord* Find(int64_t playerId) const;
    const std::map<int64_t, PublicRecord>& Records() const { return m_records; }
    void Update(PublicRecord record) { m_records[record.m_id] = std::move(record); }

private:
    std::map<int64_t, PublicRecord> m_records;
};

// Keeps the player's public record current: after every change, what the roster shows is what the player is.
class RosterEntry : public Feature {
public:
    using Feature::Feature;
    void Settle() override;

    PublicRecord Describe() const;
};

}  // namespace server
