/*
 * Keeps the shared order of the arena as a list of ids, where the place in the list is the rank.
 * The first Enter fills it with generated rivals, and players then join at the end and climb
 * through Swap. Rivals carry their own records here while players are described by the roster, and
 * Describe hides the difference from callers.
 */
#include "server/features/arena_ladder.h"

#include <algorithm>
#include <cmath>

#include "server/core/archive.h"
#include "server/core/world.h"

namespace server {
namespace {

// Far above any account, so that a rival is never taken for a player.
constexpr int64_t FIRST_RIVAL_ID = 1'000'000'000;
constexpr uint32_t RIVALS_SEED = 37;

// The first template of every hero, by sort id.
std::vector<const rules::RangerTmpl*> Heroes(const rules::RangerTemplates& rangers) {
    // Keyed by sort id, so each hero enters the pool once and in a fixed order. The pointers refer
    // into rangers and are good only as long as those tables live.
    std::map<int32_t, const rules::RangerTmpl*> first;
    for (const auto& [id, tmpl] : rangers.m_tRangerTmplMap)
        if (tmpl.m_nSortID != 0 && !first.contains(tmpl.m_nSortID)) first[tmpl.m_nSortID] = &tmpl;
    std::vector<const rules::RangerTmpl*> heroes;
    heroes.reserve(first.size());
    for (const auto& [sortId, tmpl] : first) heroes.push_back(tmpl);
    return heroes;
}

}  // namespace

int32_t ArenaLadder::Enter(int64_t playerId, const ArenaSetup& setup, const rules::RangerTemplates& rangers) {
    // Dice of their own, so that the rivals take nothing from the battles' seeds.
    base::Random dice(RIVALS_SEED);
    // An empty ladder is the sign of the first entry. Since ranks and rivals are saved, later
    // changes to the configured rivals do not reach a ladder already filled.
    if (m_ranks.empty())
        for (const ArenaRival& rival : setup.m_rivals) {
            PublicRecord record = MakeRival(rival, rangers, dice);
            m_ranks.push_back(record.m_id);
            m_rivals[record.m_id] = std::move(record);
        }
    // Entering again changes nothing, so an id cannot stand on the ladder twice.
    if (RankOf(playerId) == 0) m_ranks.push_back(playerId);
    return RankOf(playerId);
}

int32_t ArenaLadder::RankOf(int64_t playerId) const {
    const auto found = std::ranges::find(m_ranks, playerId);
    return found == m_ranks.end() ? 0 : static_cast<int32_t>(found - m_ranks.begin()) + 1;
}

int64_t ArenaLadder::At(int32_t rank) const {
    return rank >= 1 && rank <= Size() ? m_ranks[rank - 1] : 0;
}

void ArenaLadder::Swap(int64_t first, int64_t second) {
    const int32_t a = RankOf(first);
    const int32_t b = RankOf(second);
    // An id without a rank leaves the order alone; its 0 would otherwise index before the start of
    // the list.
    if (a != 0 && b != 0) std::swap(m_ranks[a - 1], m_ranks[b - 1]);
}

int64_t ArenaLadder::NewRecordId() {
    return GetWorld().NewId();
}

// The pointer refers to the stored record rather than a copy, so for a rival it shows what
// m_rivals holds.
const PublicRecord* ArenaLadder::Describe(int64_t id) const {
    if (const auto rival = m_rivals.find(id); rival != m_rivals.end()) return &rival->second;
    return GetWorld().Shared<Roster>().Find(id);
}

PublicRecord ArenaLadder::MakeRival(const ArenaRival& rival, const rules::RangerTemplates& rangers,
                                    base::Random& dice) {
    PublicRecord record{.m_id = FIRST_RIVAL_ID + GetWorld().NewId(),
                        .m_name = rival.m_name,
                        .m_level = rival.m_level,
                        .m_headId = rival.m_headId};
    std::vector<const rules::RangerTmpl*> heroes = Heroes(rangers);
    // Bounded by the six places and by the pool, since each hero drawn is removed from it. An
    // empty pool gives 0, and no draw is made.
    const int32_t count = std::min<int32_t>(rival.m_heroes, std::min<int32_t>(6, std::ssize(heroes)));
    for (int32_t pos = 1; pos <= count; ++pos) {
        const auto drawn = dice.Draw(0, std::ssize(heroes) - 1);
        const rules::RangerTmpl& tmpl = *heroes[drawn];
        // Removed so that a rival does not field the same hero twice.
        heroes.erase(heroes.begin() + drawn);
        // The front row first.
        const int32_t place = pos <= 3 ? pos + 3 : pos - 3;
        // Draws 1 to 3 take places 4 to 6, and draws 4 to 6 take places 1 to 3. A rival with four
        // heroes fills 4, 5, 6 and 1.
        record.m_lineup[place] = {.m_tmplId = tmpl.m_nID, .m_level = rival.m_level};
        rules::FightAttrs attrs{};
        for (const rules::FightAttr attr :
             {rules::FightAttr::MaxHP, rules::FightAttr::PhysicAtk, rules::FightAttr::Intelligence})
            attrs[attr] = static_cast<int32_t>(rules::CalcPredictAttr(tmpl, rival.m_level, attr));
        // Rounded down for each hero before adding: 100.7 and 50.6 add 150, not 151.
        record.m_power += static_cast<int32_t>(std::floor(rangers.CalcPower(attrs, rival.m_level)));
    }
    return record;
}

}  // namespace server
