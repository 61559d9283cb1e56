/*
 * Builds the activities hub from its configuration file and filters the templates into the tabs
 * that the player sees. The constructor fills the part map, and the typed accessors rely on the
 * classes it put there. Tabs are worked out anew on each call from the level and the first-come
 * state, so a position can shift between two calls.
 */
#include "model/activity/activity_manager.h"

#include "model/activity/first_served_manager.h"
#include "model/activity/free_token_manager.h"
#include "model/activity/invade_manager.h"
#include "model/activity/sign_manager.h"
#include "model/player/player_manager.h"

namespace model {

// The base starts with an empty list because the file is read in the body, where one parsed root
// serves both the templates and the free token part.
ActivityManager::ActivityManager() : ActivityHub({}, ACTIVITY_SIZE) {
    const base::XmlNode root = LoadConfig("config/activity.xml");
    m_tActivityTmpl = rules::ReadActivityTmpls(root);
    m_tActivityMgr[SIGN] = std::make_unique<SignManager>();
    m_tActivityMgr[FREE_TOKEN] = std::make_unique<FreeTokenManager>(root);
    m_tActivityMgr[FIRSTSERVED] = std::make_unique<FirstServedManager>();
    // It only hears the invasion messages, for the activity points' own invasion manager.
    m_tActivityMgr[INVADE] = std::make_unique<InvadeManager>();
}

std::vector<rules::ActivityTmpl> ActivityManager::ShownTabs() const {
    const int32_t level = FindModel<PlayerManager>().Level();
    std::vector<rules::ActivityTmpl> shown;
    for (const rules::ActivityTmpl& tmpl : m_tActivityTmpl) {
        if (!tmpl.IsShownAt(level)) continue;
        // Gone once the final reward is claimed and nothing is left to claim.
        if (tmpl.m_nType == FIRSTSERVED && FirstServed().IsOver()) continue;
        shown.push_back(tmpl);
    }
    return shown;
}

// Hidden tabs take no place: with types 1, 2 and 3 shown in that order, type 3 is at 3; once type
// 2 is hidden, it is at 2.
std::optional<int32_t> ActivityManager::TabPosition(int32_t type) const {
    const std::vector<rules::ActivityTmpl> shown = ShownTabs();
    for (size_t index = 0; index < shown.size(); ++index)
        if (shown[index].m_nType == type) return static_cast<int32_t>(index + 1);
    return std::nullopt;
}

// The cast is unchecked here and in the two accessors below: each key must keep the class that the
// constructor stores under it.
SignManager& ActivityManager::Sign() const {
    return static_cast<SignManager&>(*m_tActivityMgr.at(SIGN));
}

FreeTokenManager& ActivityManager::FreeToken() const {
    return static_cast<FreeTokenManager&>(*m_tActivityMgr.at(FREE_TOKEN));
}

FirstServedManager& ActivityManager::FirstServed() const {
    return static_cast<FirstServedManager&>(*m_tActivityMgr.at(FIRSTSERVED));
}

bool ActivitiesWait() {
    return FindModel<ActivityManager>().GetInfoNum() > 0;
}

}  // namespace model
