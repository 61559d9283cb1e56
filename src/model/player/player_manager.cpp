/*
 * Reacts to the login reply, the pushed player record and the role setup reply. A successful login
 * goes to CombatManager first, then opens the sign-in tab or the main menu if a login screen is
 * showing, and last tells the server about the main menu. A record push replaces the stored record
 * as a whole.
 */
#include "model/player/player_manager.h"

#include "base/log.h"
#include "model/activity/activity_manager.h"
#include "model/activity/sign_manager.h"
#include "model/combat/combat_manager.h"

namespace model {
namespace {

bool IsOnLoginScreen() {
    const std::string screen = Ui().CurrentScreen();
    return screen == "VLoginMainView" || screen == "VLogin";
}

}  // namespace

PlayerManager::PlayerManager() : m_tLvlUpTmpl(rules::LoadLevelTable(ContentDir())) {}

void PlayerManager::InitMsgMap() {
    HandleRefusal(MSG_TAG::PLAYER_CREATEPLAYER);
    Handle(&PlayerManager::PlayerLoginComplete);
    HandleSuccess(&PlayerManager::PlayerBriefInfo);
    HandleSuccess(&PlayerManager::PlayerSetUpRoleInfo);
}

void PlayerManager::PlayerLoginComplete(const message::MsgAckPlayerLogin& push) {
    if (push.m_nResult != 0) base::Log("login failed result:{}", push.m_nResult);
    if (ToastIfRefused(push)) return;
    // Stands before the screen test, so combat hears of a reconnection too.
    FindModel<CombatManager>().OnPlayerLogin();
    // After a reconnection the player stays where they were.
    if (!IsOnLoginScreen()) return;
    // A pending sign-in lands on its tab, with the main menu behind it.
    const auto& activities = FindModel<ActivityManager>();
    if (activities.Sign().GetInfoNum() == 1) {
        Ui().AddReturnView(NOTIFY_TAG::PLAYER_MAINMENU_OPEN, {});
        common::AddNotification(NOTIFY_TAG::ACTIVITY_MAINVIEW_OPEN,
                                activities.TabPosition(ActivityManager::SIGN).value_or(1));
    } else {
        common::AddNotification(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
    }
    // Sent after either branch, but not after a reconnection, which has returned above.
    SendOneWay(message::MsgDoShowMainMenu{});
}

void PlayerManager::PlayerBriefInfo(const message::MsgAckPlayerBriefInfo& push) {
    // Must compare before the record is overwritten. The first push has nothing to compare with,
    // so arriving at level 12 sets no flag, while 12 to 13 does.
    if (m_PlyInfo && m_PlyInfo->m_nLevel != push.m_BriefInfo.m_nLevel) m_bLevelUp = true;
    m_PlyInfo = push.m_BriefInfo;
    common::AddNotification(NOTIFY_TAG::PLAYER_MAINMENU_UPDATE);
}

void PlayerManager::PlayerSetUpRoleInfo(const message::MsgAckSetupRole&) {
    common::AddNotification(NOTIFY_TAG::VIEW_CREATING);
    Ui().PopError("设置成功！");
}

}  // namespace model
