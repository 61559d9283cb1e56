// The invasions: today's waves, the streak and its reward, and the red dot that a due challenge lights.
//
// Two exist. The activity points' one holds the state; the activities hub's one only registers the messages, whose
// handler always updates the other.
#pragma once

#include "message/activity.h"
#include "model/activity/activity_part.h"
#include "rules/activity/invade_templates.h"

namespace rules {
struct ItemTmpl;
}

namespace model {

class InvadeManager : public ActivityPart, public rules::InvadeTmpl {
public:
    InvadeManager();
    void InitMsgMap() override;
    int32_t GetInfoNum() const override { return m_nInfoNum; }

    // The silver that the current wave pays.
    double GetSilverNum() const;
    // The current wave's mystery item, if any.
    const rules::ItemTmpl* GetSingle() const;
    // All of today's waves are beaten.
    bool IsDone() const { return m_invadeInfo.wave > m_Total; }
    bool HasRecord() const { return m_invadeInfo.playerId != 0; }

    void Challenge() const;
    void FreshReward() const;

    rules::InvadeInfo m_invadeInfo;
    int32_t m_nInfoNum = 0;
    uint64_t m_nScheduleId = 0;
    int32_t m_nPositionIndex = 1;

    // The 1 s tick: lights the red dot once the next challenge is due while waves remain.
    void UpdateHandler();

private:
    // The instance that keeps the state, whichever registered the handlers.
    static InvadeManager& Live();
    void OnInfo(const message::MsgAckInvadeInfo& push);
    void OnFreshReward(const message::MsgAckInvadeFreshReward& reply);
    void OnChallenge(const message::MsgAckInvadeChallenge& reply) const;
    void StopTick();
};

}  // namespace model
