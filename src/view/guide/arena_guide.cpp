#include "view/guide/arena_guide.h"

#include "message/arena.h"
#include "view/core/view.h"

namespace view::guide {

void EnterArena() {
    SendMsg(message::MsgDoInfoEnemy{});
    AddReturnView(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
    AddNotification(NOTIFY_TAG::ARENA_MAINVIEW_OPEN);
}

}  // namespace view::guide
