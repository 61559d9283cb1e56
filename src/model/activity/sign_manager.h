// The daily sign-in: the player's run of consecutive days, and the reward of the day reached.
#pragma once

#include "message/activity.h"
#include "model/activity/activity_part.h"
#include "rules/activity/sign_templates.h"

namespace model {

class SignManager : public ActivityPart {
public:
    // What the last sign-in brought, for its popup.
    struct PopTxt {
        std::string m_sName;
        int32_t m_nQuality = 1;
        int32_t m_nNum = 0;
        int32_t m_nId = 0;
    };

    SignManager();
    void InitMsgMap() override;
    // 1 while today's sign-in is open to the player and not done.
    int32_t GetInfoNum() const override;

    // The reward of that day, if the file has one.
    const rules::SignRewardTmpl* RewardOf(int32_t day) const;

    rules::SignRewards m_SignRewardTmplMap;
    // Before the first push nothing is pending; an empty record reads the same.
    rules::SignInfo m_SignInfo;
    PopTxt m_sPopTxt;
    // Set by the guide's step; nothing reads it.
    bool m_bIsFirst = false;

private:
    void OnReqSignSign(const message::MsgAckSignSign& reply);
    void OnReqSignInfo(const message::MsgAckSignInfo& push);
};

}  // namespace model
