// How a button or a building leads away from the main screen, or says that it does not yet.
#pragma once

#include "model/guide/guide_manager.h"
#include "view/core/view.h"

namespace view::mainmenu {

// The screen opens on the next frame, and its return button leads back here.
template <typename... Args>
void LeaveFor(NOTIFY_TAG openType, Args... params) {
    AddReturnView(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
    AddNotification(openType, params...);
}

inline void ToastNotOpen() {
    VPopError::PopError(GetDesc("该系统尚未开启，敬请期待"));
}

inline void LeaveIfOpen(MGR_TAG system, NOTIFY_TAG openType) {
    FindModel<GuideManager>().IsSystemOpen(system) ? LeaveFor(openType) : ToastNotOpen();
}

}  // namespace view::mainmenu
