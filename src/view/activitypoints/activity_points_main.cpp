/*
 * Feeds the shared tab screen from ActivitypointsManager, which supplies the tabs and their dot
 * counts and keeps the offset of the last choice.
 */
#include "view/activitypoints/activity_points_main.h"

#include "model/activitypoints/activitypoints_manager.h"
#include "view/activity/invade_page.h"

namespace view::activitypoints {

std::vector<rules::ActivityTmpl> VActivityPointsMain::ShownTabs() const {
    return FindModel<ActivitypointsManager>().ShownTabs();
}

int32_t VActivityPointsMain::InfoNum(int32_t type) const {
    return FindModel<ActivitypointsManager>().GetInfoNum(type);
}

NodePtr VActivityPointsMain::MakePage(const rules::ActivityTmpl& tmpl, int index) const {
    // INVADE is the one type with a page here; another listed type is logged and gives null, so
    // the caller has to cope without a page.
    if (tmpl.m_nType == ActivitypointsManager::INVADE) return std::make_shared<activity::VInvade>(tmpl, index);
    base::Log("no page for activity type {}", tmpl.m_nType);
    return nullptr;
}

void VActivityPointsMain::OnChosen(Point offset) {
    FindModel<ActivitypointsManager>().m_nPosition = offset;
}

}  // namespace view::activitypoints
