#include "view/common/base_view.h"

#include "view/core/view_manager.h"

namespace view {

VBase::VBase() {
    On("OnHelp", [this] { OnHelp(); });
    On("OnReturn", [this] { OnReturn(); });
    On("OnClose", [this] { OnClose(); });
}

void VBase::OnHelp() {
    base::Log("VBase: OnReturn");
    Views().OpenReturnView();
}

void VBase::OnClose() {
    base::Log("VBase: OnClose");
    while (Views().GetReturnView()) Views().PopReturnView();
    AddNotification(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
}

}  // namespace view
