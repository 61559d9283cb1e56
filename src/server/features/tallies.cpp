/*
 * Turns the name in a counter into a number by asking the feature that owns the state. Nothing is
 * stored here, so IsMet compares against the present value at each call.
 */
#include "server/features/tallies.h"

#include "base/log.h"
#include "server/features/campaign.h"
#include "server/features/daily_sign_in.h"
#include "server/features/free_energy.h"
#include "server/features/legion.h"
#include "server/features/player_params.h"

namespace server {

int32_t Tallies::Count(const Counter& counter) const {
    const std::string& counts = counter.m_counts;
    if (counts == "level") return Get<Legion>().Level();
    if (counts == "stages") return Get<Campaign>().ClearedStages();
    // A yes or no counts as 1 or 0.
    if (counts == "signs") return Get<DailySignIn>().HasSignedToday() ? 1 : 0;
    if (counts == "freeenergy") return Get<FreeEnergy>().ClaimsToday();
    if (counts == "energybought")
        return static_cast<int32_t>(Get<PlayerParams>().CountToday(rules::ENERGY_BOUGHT_TODAY));
    // An unknown name is logged and counts 0, so a positive target stays unmet.
    base::LogError("stand-in: nothing counts \"{}\"", counts);
    return 0;
}

}  // namespace server
