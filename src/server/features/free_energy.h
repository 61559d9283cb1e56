// Free energy at noon and dusk. A slot that closes unclaimed is outdated, and a VIP level with the right makes it up.
#pragma once

#include "message/activity.h"
#include "server/core/feature.h"

namespace server {

inline constexpr Result NO_SLOT_OPEN{0x2A01};
inline constexpr Result SLOT_CLAIMED{0x2A02};
inline constexpr Result NOTHING_TO_MAKE_UP{0x2A03};
inline constexpr Result NO_MAKE_UP_RIGHT{0x2A04};

class FreeEnergy : public Feature {
public:
    enum State : int32_t { NOT_RECEIVE = 0, RECEIVED = 1, OUTDATED = 2 };
    enum Period : int32_t { NONE = 0, NOON = 1, DUSK = 2 };

    FreeEnergy(Player& player);

    void Saved(Archive& save) override { save("day", m_day)("noon", m_noon)("dusk", m_dusk)("claims", m_claims); }
    void CatchUp() override;
    void PushLogin() override { PushState(); }

    // Today, made-up slots included.
    int32_t ClaimsToday() const { return m_claims; }

private:
    void Claim(const message::MsgDoFreeEnergyGet&);
    void MakeUp(const message::MsgDoFreeEnergyGetPast&);
    void Pay();

    Period PeriodNow() const;
    // Of the day, in China.
    int64_t SecondOfDay() const;
    int64_t NextSlot() const;
    rules::FreeTokenStatus Status() const;
    void PushState();

    int64_t m_day = -1;
    int32_t m_noon = NOT_RECEIVE;
    int32_t m_dusk = NOT_RECEIVE;
    int32_t m_claims = 0;
    rules::FreeTokenStatus m_pushed;  // What the client was told last.
};

}  // namespace server
