// The player's balances. Energy regrows up to its cap, and more can be bought.
#pragma once

#include "message/currency.h"
#include "rules/player/vip_table.h"
#include "server/core/feature.h"

namespace server {

using rules::CURRENCY_TYPE;

inline constexpr Result NOT_ENOUGH_COIN{0x1901};
inline constexpr Result NOT_ENOUGH_GOLD{0x1902};
inline constexpr Result NOT_ENOUGH_ENERGY{0x1903};
inline constexpr Result NOT_ENOUGH_CURRENCY{0x1904};
inline constexpr Result NO_ENERGY_PURCHASE_LEFT{0x2601};

class Wallet : public Feature {
public:
    explicit Wallet(Player& player);

    void Saved(Archive& save) override { save("balances", m_balances); }
    void Create(Profile profile) override;
    void CatchUp() override;
    void PushLogin() override;

    int32_t Balance(CURRENCY_TYPE type) const;
    // Also beyond the cap of energy.
    void Grant(CURRENCY_TYPE type, int64_t amount);
    // Refuses the request when the balance is too small.
    void Spend(CURRENCY_TYPE type, int64_t amount);

    int32_t VipLevel() const;
    int32_t VipGrants(rules::VipFuncType type) const;

private:
    void BuyEnergy(const message::MsgDoBuyEnergy&);
    void Change(CURRENCY_TYPE type, int64_t difference);
    int64_t MissingEnergy() const;
    void ScheduleEnergy();

    rules::Balances m_balances;
};

}  // namespace server
