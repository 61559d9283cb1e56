// The arena's ranks, which all players share: every player who has entered the arena, and the rivals who stood there
// before them.
#pragma once

#include "base/random.h"
#include "rules/ranger/ranger_templates.h"
#include "server/core/section.h"
#include "server/features/arena_tables.h"
#include "server/features/roster.h"

namespace server {

class ArenaLadder : public Section {
public:
    using Section::Section;
    void Saved(Archive& save) override { save("ranks", m_ranks)("rivals", m_rivals); }

    // Puts the rivals at the top the first time, then the player at the bottom unless ranked already. Gives the rank.
    int32_t Enter(int64_t playerId, const ArenaSetup& setup, const rules::RangerTemplates& rangers);
    // 1 for the best; 0 for one who has not entered.
    int32_t RankOf(int64_t playerId) const;
    // Who stands at the rank, or 0.
    int64_t At(int32_t rank) const;
    int32_t Size() const { return static_cast<int32_t>(m_ranks.size()); }
    // The two trade places.
    void Swap(int64_t first, int64_t second);

    // An id for a fight record, unique across restarts.
    int64_t NewRecordId();

    // A rival's record, or the roster's record of a player; null for neither.
    const PublicRecord* Describe(int64_t id) const;

private:
    PublicRecord MakeRival(const ArenaRival& rival, const rules::RangerTemplates& rangers, base::Random& dice);

    std::vector<int64_t> m_ranks;  // best first
    std::map<int64_t, PublicRecord> m_rivals;
};

}  // namespace server
