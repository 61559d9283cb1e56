// The first-come tasks: parts that pay gold, the more while their time lasts, and a final reward of items.
#pragma once

#include "message/activity.h"
#include "model/activity/activity_part.h"
#include "rules/activity/first_served_templates.h"

namespace model {

class FirstServedManager : public ActivityPart {
public:
    enum REWARD_TYPE : int32_t { NOTFINISH = 1, FINISH = 2, RECEIVE = 3 };

    FirstServedManager();
    void InitMsgMap() override;
    int32_t GetInfoNum() const override { return m_nHasChange; }

    // The final reward is claimed and nothing is left to claim.
    bool IsOver() const { return m_tFirstServedInfo.status == RECEIVE && m_nHasChange == 0; }
    // Seconds in which the part still pays its full gold; 0 or less once it pays the part gold.
    int64_t RemainingTime(const rules::FirstServedPart& part) const;
    // Claims the final reward with the template's id, or a part with its own.
    void Claim(int32_t id);

    rules::FirstServed m_tFirstServedTmpl;
    rules::FirstServedInfo m_tFirstServedInfo;
    int32_t m_nHasChange = 0;
    int32_t m_nTaskLength = 0;
    int32_t m_nCurPage = 1;
    int32_t m_nRewardid = 0;

private:
    void OnFirstServedInfo(const message::MsgAckFirstServedInfo& push);
    void OnFirstservedReward(const message::MsgAckFirstServedReward& reply);
    std::vector<PopupItemInfo> RewardRows() const;
};

}  // namespace model
