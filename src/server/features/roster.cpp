/*
 * Builds a player's public record from Legion, Lineups and Rangers, and stores it in the shared
 * Roster each time Settle runs.
 */
#include "server/features/roster.h"

#include "server/features/legion.h"
#include "server/features/lineups.h"
#include "server/features/rangers.h"

namespace server {

const PublicRecord* Roster::Find(int64_t playerId) const {
    const auto record = m_records.find(playerId);
    // The pointer leads into the map, where a later Update overwrites the same record.
    return record == m_records.end() ? nullptr : &record->second;
}

void RosterEntry::Settle() {
    Shared<Roster>().Update(Describe());
}

PublicRecord RosterEntry::Describe() const {
    const rules::PlayerInfo info = Get<Legion>().Info();
    PublicRecord record{
        .m_id = PlayerId(), .m_name = info.m_sName, .m_level = info.m_nLevel, .m_headId = info.m_nHeadID};
    const Rangers& rangers = Get<Rangers>();
    for (const auto& [pos, rangerId] : Get<Lineups>().Lineup()) {
        // Rangers::Describe would refuse an id that is not owned, so such a position is left out
        // of lineup and power.
        if (!rangers.Owned().contains(rangerId)) continue;
        const rules::Ranger ranger = rangers.Describe(rangerId);
        record.m_power += ranger.m_nPower;
        record.m_lineup[pos] = {.m_tmplId = ranger.m_nTmplID, .m_level = ranger.m_nLevel};
    }
    return record;
}

}  // namespace server
