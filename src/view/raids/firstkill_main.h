// A city's first-kill and cumulative-kill rewards, with their progress. Nothing leads here at present.
#pragma once

#include "rules/chapter/chapter_templates.h"
#include "view/raids/raid_popup.h"

namespace view::raids {

class VFirstkillMain : public RaidPopup {
public:
    // Shows nothing for a city without kill rewards, or without progress towards them.
    static void Open(int32_t cityKey);

    VFirstkillMain(const rules::ChapterKillRewardTmpl& rewards, const rules::ChpaterKillReward& progress);

private:
    struct Goal {
        int32_t itemId;
        int32_t amount;
        int32_t kills;
        int32_t killsNeeded;
        double iconY;
    };

    void ShowGoal(int tag, const Goal& goal);

    OUTLET(Node, m_rewardnode);
    OUTLET(Node, m_schedulenode);
    OUTLET(Node, m_conductnode);
    OUTLET(Node, m_itemnode);
};

}  // namespace view::raids
