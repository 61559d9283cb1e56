/*
 * Fills every label once, in the constructor, from two snapshots that the caller passes in, so the
 * popup keeps no link to the ranger.
 */
#include "view/upgrade/wake_success.h"

namespace view::upgrade {

VWakesuccess::VWakesuccess(const WakeValues& before, const WakeValues& after)
    : ResultPopup("ccb/upgrade/wakeuccess.ccbi", {475, 320}) {
    SetName(std::string(NAME));
    m_maxhp->SetText("体力：" + base::FormatNumber(before.maxhp));
    m_physicatk->SetText("物攻：" + base::FormatNumber(before.physicatk));
    m_intelligence->SetText("法攻：" + base::FormatNumber(before.intelligence));
    m_wushuang->SetText(fmt::format("无双：LV{}", before.wushuang));
    m_newmaxhe->SetText(base::FormatNumber(after.maxhp));
    m_newphysicatk->SetText(base::FormatNumber(after.physicatk));
    m_newintelligence->SetText(base::FormatNumber(after.intelligence));
    m_newwushaung->SetText(fmt::format("LV{}", after.wushuang));
    m_desc->SetText(after.desc);
    Play("combatstart");
}

void VWakesuccess::Dismiss() {
    Close();
    // Sent after the close call, so listeners run once the popup has been told to go.
    AddNotification(NOTIFY_TAG::PRACTICE_PRACTICE_GUIDE);
}

}  // namespace view::upgrade
