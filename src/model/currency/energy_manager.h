// Buying energy with gold, as often a day as the VIP level allows.
#pragma once

#include "model/core/manager_base.h"
#include "rules/player/currency.h"

namespace model {

class EnergyManager : public Manager<MGR_TAG::ENERGY> {
public:
    EnergyManager();
    void InitMsgMap() override;

    static bool CanBuyEnergy();
    // Asks the player to confirm the price. Whether the gold is enough is the server's to say.
    void BuyEnergy() const;

private:
    rules::EnergyOffer m_offer;
};

}  // namespace model
