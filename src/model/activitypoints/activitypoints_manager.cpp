/*
 * Loads the tabs into the hub base, fills its one slot, and filters tabs by the player's level at
 * each call.
 */
#include "model/activitypoints/activitypoints_manager.h"

#include "model/player/player_manager.h"

namespace model {

ActivitypointsManager::ActivitypointsManager()
    : ActivityHub(rules::ReadActivityTmpls(LoadConfig("config/activitypoints.xml")), ACTIVITY_SIZE) {
    // Invade() casts this slot to InvadeManager without a check, so no other type may be stored
    // here.
    m_tActivityMgr[INVADE] = std::make_unique<InvadeManager>();
}

std::vector<rules::ActivityTmpl> ActivitypointsManager::ShownTabs() const {
    const int32_t level = FindModel<PlayerManager>().Level();
    std::vector<rules::ActivityTmpl> shown;
    for (const rules::ActivityTmpl& tmpl : m_tActivityTmpl)
        if (tmpl.IsShownAt(level)) shown.push_back(tmpl);
    return shown;
}

bool InvasionDue() {
    return FindModel<ActivitypointsManager>().GetInfoNum() > 0;
}

}  // namespace model
