/*
 * Keeps the player's balances and regrows energy over time. Grant and Spend validate an amount and
 * pass it to Change, which updates the balance, tells the client and, for energy, adjusts the
 * timer. No thread ticks here: the time of the next point is a player parameter, and CatchUp works
 * out what has grown since.
 */
#include "server/features/wallet.h"

#include <algorithm>
#include <limits>

#include "base/lookup.h"
#include "server/features/player_params.h"
#include "server/features/player_setup.h"

namespace server {
namespace {

// Keeps a granted balance within the 32 bits that it is stored in; Grant drops the excess.
constexpr int64_t MAX_BALANCE = std::numeric_limits<int32_t>::max();

Result Shortage(CURRENCY_TYPE type) {
    switch (type) {
        case CURRENCY_TYPE::COIN: return NOT_ENOUGH_COIN;
        case CURRENCY_TYPE::GOLD: return NOT_ENOUGH_GOLD;
        case CURRENCY_TYPE::ENERGY: return NOT_ENOUGH_ENERGY;
        default: return NOT_ENOUGH_CURRENCY;
    }
}

}  // namespace

Wallet::Wallet(Player& player) : Feature(player) {
    On(&Wallet::BuyEnergy);
}

void Wallet::Create(Profile profile) {
    m_balances = Table(LoadPlayerSetup).m_profiles.at(profile).m_balances;
    // The balances were set without Change, so the timer has to be started here.
    ScheduleEnergy();
}

void Wallet::CatchUp() {
    auto& params = Get<PlayerParams>();
    const int64_t due = params.Long(rules::NEXT_ENERGY_TIME);
    if (MissingEnergy() <= 0 || Now() < due) return;

    const int64_t period = Table(LoadPlayerSetup).m_secondsPerEnergy;
    // The point due at `due` counts too, hence the 1. With a period of 300, due at 1000 and now
    // 1700, 3 points have grown and the next is due at 1900.
    const int64_t points = (Now() - due) / period + 1;
    // Set before Change, whose call of ScheduleEnergy puts the time back to 0 if this fills the
    // energy.
    params.SetLong(rules::NEXT_ENERGY_TIME, due + points * period);
    Change(CURRENCY_TYPE::ENERGY, std::min(points, MissingEnergy()));
}

void Wallet::PushLogin() {
    Push(message::MsgAckCurrencyPushInfo{.m_tCurrency = m_balances});
}

int32_t Wallet::Balance(CURRENCY_TYPE type) const {
    return base::ValueOr(m_balances, type);
}

void Wallet::Grant(CURRENCY_TYPE type, int64_t amount) {
    Check(amount >= 0, BAD_REQUEST);
    Change(type, std::min(amount, MAX_BALANCE - Balance(type)));
}

void Wallet::Spend(CURRENCY_TYPE type, int64_t amount) {
    // A negative amount would add to the balance.
    Check(amount >= 0, BAD_REQUEST);
    Check(amount <= Balance(type), Shortage(type));
    Change(type, -amount);
}

int32_t Wallet::VipLevel() const {
    return Table(rules::LoadVipTable).LevelFor(Balance(CURRENCY_TYPE::PAYMENT));
}

int32_t Wallet::VipGrants(rules::VipFuncType type) const {
    return Table(rules::LoadVipTable).Grants(VipLevel(), type);
}

void Wallet::BuyEnergy(const message::MsgDoBuyEnergy&) {
    auto& params = Get<PlayerParams>();
    const auto bought = static_cast<int32_t>(params.CountToday(rules::ENERGY_BOUGHT_TODAY));
    Check(bought < VipGrants(rules::VipFuncType::ENERGYBUYTIME), NO_ENERGY_PURCHASE_LEFT);

    const rules::EnergyOffer& offer = Table(rules::LoadEnergyOffer);
    // The price depends on how many were bought earlier today. Paying comes first, so that too
    // little gold refuses the request before any energy is granted.
    Spend(CURRENCY_TYPE::GOLD, offer.PriceAfter(bought));
    Grant(CURRENCY_TYPE::ENERGY, offer.m_nBuyAddition);
    params.AddToday(rules::ENERGY_BOUGHT_TODAY);
}

void Wallet::Change(CURRENCY_TYPE type, int64_t difference) {
    if (difference == 0) return;
    // A currency not held before starts from 0.
    const int32_t balance = m_balances[type] += static_cast<int32_t>(difference);
    Push(message::MsgAckCurrencyPushInfo{.m_tCurrency = {{type, balance}}});
    if (type == CURRENCY_TYPE::ENERGY) ScheduleEnergy();
}

int64_t Wallet::MissingEnergy() const {
    // Negative when grants have gone beyond the cap: with a cap of 100 and 130 held, -30.
    return rules::EnergyCap(Table(rules::LoadCurrencyTemplates)) - Balance(CURRENCY_TYPE::ENERGY);
}

// The wait for the next point stands at 0 while energy is full, and begins when it drops below the cap.
void Wallet::ScheduleEnergy() {
    auto& params = Get<PlayerParams>();
    // A wait already running fits neither branch, so spending more energy does not restart it.
    if (MissingEnergy() <= 0) {
        params.SetLong(rules::NEXT_ENERGY_TIME, 0);
    } else if (params.Long(rules::NEXT_ENERGY_TIME) == 0) {
        params.SetLong(rules::NEXT_ENERGY_TIME, Now() + Table(LoadPlayerSetup).m_secondsPerEnergy);
    }
}

}  // namespace server
