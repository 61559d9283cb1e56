/*
 * Hands out energy in two daily periods and keeps a state for each. CatchUp starts the new day and
 * marks closed periods as outdated; Claim serves the period open now, MakeUp an outdated one. Both
 * mark the slot and then share Pay, which counts, pushes and grants.
 */
#include "server/features/free_energy.h"

#include "server/features/activity_tables.h"
#include "server/features/player_params.h"
#include "server/features/wallet.h"

namespace server {
namespace {

constexpr int64_t HOUR = 3600;
constexpr int64_t DAY = 24 * HOUR;
constexpr int64_t TIME_ZONE = 8 * HOUR;

}  // namespace

FreeEnergy::FreeEnergy(Player& player) : Feature(player) {
    On(&FreeEnergy::Claim);
    On(&FreeEnergy::MakeUp);
}

// Shifts the clock before taking the remainder, so the day turns at midnight in China: 16:00 UTC
// gives 57600 + 28800 = 86400, which is second 0.
int64_t FreeEnergy::SecondOfDay() const {
    return (Now() + TIME_ZONE) % DAY;
}

// A period includes its first second but not its last hour mark, the moment from which CatchUp
// calls it outdated.
FreeEnergy::Period FreeEnergy::PeriodNow() const {
    const ActivitySetup& setup = Table(LoadActivitySetup);
    const int64_t second = SecondOfDay();
    if (second >= setup.m_noon * HOUR && second < setup.m_noonEnd * HOUR) return NOON;
    if (second >= setup.m_dusk * HOUR && second < setup.m_duskEnd * HOUR) return DUSK;
    return NONE;
}

// Looks for the next opening, not the one in progress: during noon it gives today's dusk, and from
// dusk on tomorrow's noon.
int64_t FreeEnergy::NextSlot() const {
    const ActivitySetup& setup = Table(LoadActivitySetup);
    const int64_t second = SecondOfDay();
    const int64_t midnight = Now() - second;
    if (second < setup.m_noon * HOUR) return midnight + setup.m_noon * HOUR;
    if (second < setup.m_dusk * HOUR) return midnight + setup.m_dusk * HOUR;
    return midnight + DAY + setup.m_noon * HOUR;
}

void FreeEnergy::CatchUp() {
    const int64_t today = Get<PlayerParams>().Today();
    if (m_day != today) {
        m_day = today;
        m_noon = m_dusk = NOT_RECEIVE;
        m_claims = 0;
    }
    const ActivitySetup& setup = Table(LoadActivitySetup);
    const int64_t second = SecondOfDay();
    // Must follow the reset above: on a first visit after dusk has closed, both fresh slots become
    // outdated at once and can be made up.
    if (m_noon == NOT_RECEIVE && second >= setup.m_noonEnd * HOUR) m_noon = OUTDATED;
    if (m_dusk == NOT_RECEIVE && second >= setup.m_duskEnd * HOUR) m_dusk = OUTDATED;
    if (Status() != m_pushed) PushState();
}

void FreeEnergy::Claim(const message::MsgDoFreeEnergyGet&) {
    const Period period = PeriodNow();
    Check(period != NONE, NO_SLOT_OPEN);
    int32_t& slot = period == NOON ? m_noon : m_dusk;
    Check(slot == NOT_RECEIVE, SLOT_CLAIMED);
    slot = RECEIVED;
    Pay();
}

void FreeEnergy::MakeUp(const message::MsgDoFreeEnergyGetPast&) {
    Check(Get<Wallet>().VipGrants(rules::VipFuncType::FREETOKENFIX) > 0, NO_MAKE_UP_RIGHT);
    // One request makes up one slot, noon before dusk.
    int32_t& slot = m_noon == OUTDATED ? m_noon : m_dusk;
    Check(slot == OUTDATED, NOTHING_TO_MAKE_UP);
    slot = RECEIVED;
    Pay();
}

void FreeEnergy::Pay() {
    ++m_claims;
    PushState();
    Get<Wallet>().Grant(CURRENCY_TYPE::ENERGY, Table(LoadActivitySetup).m_energy);
}

rules::FreeTokenStatus FreeEnergy::Status() const {
    return {m_noon, m_dusk, PeriodNow(), NextSlot()};
}

void FreeEnergy::PushState() {
    m_pushed = Status();
    Push(message::MsgAckFreeEnergyPushState{.m_status = m_pushed});
}

}  // namespace server
