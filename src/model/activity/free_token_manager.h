// Free energy at noon and dusk: the state of both slots as the server pushes it, and the make-up of a missed one.
#pragma once

#include "message/activity.h"
#include "model/activity/activity_part.h"
#include "rules/activity/activity_templates.h"

namespace model {

class FreeTokenManager : public ActivityPart {
public:
    enum RECORD_STATE : int32_t { NOT_RECEIVE = 0, RECEIVED = 1, OUTDATED = 2 };
    enum PAGE_STATE : int32_t { NONE = 0, NOON = 1, DUSK = 2 };

    explicit FreeTokenManager(const base::XmlNode& activityFile);
    void InitMsgMap() override;
    // 1 while the open slot is unclaimed, or a missed one may be made up.
    int32_t GetInfoNum() const override;

    // Whether the player's VIP level allows a missed slot to be made up.
    static bool CanMakeUp();
    bool HasOutdated() const;

    rules::FreeTokenTmpl m_tFreeTokenTmpl;
    // Until the first push, a period of NONE with both slots unclaimed.
    rules::FreeTokenStatus m_tFreeTokenStatus;
    bool m_bHasStatus = false;

private:
    void OnPushState(const message::MsgAckFreeEnergyPushState& push);
    void OnReceive(const message::AckMsgBase& reply);
};

}  // namespace model
