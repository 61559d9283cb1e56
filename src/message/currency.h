// The push of new balances, and the purchase of energy.
#pragma once

#include "message/msg_base.h"
#include "rules/player/currency.h"

namespace message {

struct MsgAckCurrencyPushInfo : Ack<MSG_TAG::CURRENCY_PUSHINFO> {
    rules::Balances m_tCurrency;  // only those that changed

    void Fields(auto& wire) { wire(m_tCurrency); }
};

using MsgDoBuyEnergy = Msg<MSG_TAG::ENERGY_BUYENERGY>;
using MsgAckBuyEnergy = Ack<MSG_TAG::ENERGY_BUYENERGY>;

}  // namespace message
