// The second activities hub, reached from the town: its tabs, and the invasion manager that keeps the invasions.
#pragma once

#include "base/geometry.h"
#include "model/activity/activity_hub.h"
#include "model/activity/invade_manager.h"

namespace model {

class ActivitypointsManager : public Manager<MGR_TAG::ACTIVITYPOINTS>, public ActivityHub {
public:
    enum ACTIVITY_TYPE : int32_t { INVADE = 0, ACTIVITY_SIZE = 1 };

    ActivitypointsManager();
    // The invasion messages are registered by the activities hub's invasion manager.
    void InitMsgMap() override {}

    // Open, and not above the player's level, in file order.
    std::vector<rules::ActivityTmpl> ShownTabs() const;

    InvadeManager& Invade() const { return static_cast<InvadeManager&>(*m_tActivityMgr.at(INVADE)); }

    // The tab list's offset after the last selection, for the way back from an invasion's battle.
    base::Point m_nPosition;
};

// Whether an invasion waits for a challenge: the dot of the town's activity-points building, while it is open.
bool InvasionDue();

}  // namespace model
