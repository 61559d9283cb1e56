// The activities hub: its tabs, and the sub-activities that it owns (sign-in, free energy, first-come tasks and an
// invasion manager that only hears the invasion messages).
#pragma once

#include "model/activity/activity_hub.h"

namespace model {

class SignManager;
class FreeTokenManager;
class FirstServedManager;

class ActivityManager : public Manager<MGR_TAG::ACTIVITY>, public ActivityHub {
public:
    enum ACTIVITY_TYPE : int32_t {
        IMAGE = 0,
        SIGN = 1,
        FREE_TOKEN = 2,
        FIRSTSERVED = 3,
        INVADE = 4,
        GONODE = 6,
        ACTIVITY_SIZE = 7,
    };

    ActivityManager();
    void InitMsgMap() override { InitParts(); }

    // The tabs that the activities screen shows now, in file order.
    std::vector<rules::ActivityTmpl> ShownTabs() const;
    // The 1-based place of the first tab of that type among them.
    std::optional<int32_t> TabPosition(int32_t type) const;

    SignManager& Sign() const;
    FreeTokenManager& FreeToken() const;
    FirstServedManager& FirstServed() const;

    // Set by the guide's step; the image page completes that guide with the download link.
    bool m_bIsFirst = false;
};

// Whether an activity waits for the player: the main menu's activities dot.
bool ActivitiesWait();

}  // namespace model
