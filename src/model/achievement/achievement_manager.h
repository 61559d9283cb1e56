// Achievements and daily tasks: the states that the server pushes, sorted into two lists, and the claim of one node.
#pragma once

#include "message/achievement.h"
#include "model/core/manager_base.h"
#include "rules/activity/achievement_templates.h"

namespace model {

struct AchieveInfo : rules::AchieveState {
    const rules::AchieveNodeTmpl* m_tTemp = nullptr;  // Attached when it is listed.
};

using AchieveList = std::vector<std::shared_ptr<AchieveInfo>>;

class AchievementManager : public Manager<MGR_TAG::ACHIEVEMENT> {
public:
    enum ACHIEVE_TYPE : int32_t { NORECIEVE = 0, RECIEVE = 1, FINISH = 2, GET = 3 };

    AchievementManager();
    void InitMsgMap() override;

    // Names the node as the pending claim, and claims it.
    void Claim(int32_t id);

    rules::AchieveTmpls m_tAchieveTmplMap;
    std::map<int32_t, std::shared_ptr<AchieveInfo>> m_tAchieveInfo;
    // Finished first, then taken on, then not taken on; each by id. The records are those of `m_tAchieveInfo`.
    AchieveList m_tAchieveList;
    AchieveList m_tDailyTaskList;
    int32_t nodeId = 0;
    int32_t canReceive = 0;

private:
    void OnAchievementList(const message::MsgAckViewAchievemen& push);
    void OnReceive(const message::MsgAckReceive& reply);
};

// Whether a finished node waits to be claimed: the main menu's rewards mark and the hint that points at it.
bool RewardsWait();

}  // namespace model
