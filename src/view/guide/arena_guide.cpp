// Chain 14: from the town's arena building into the arena (guide 14 is complete), and a word there.
#include "view/guide/arena_guide.h"

#include "message/arena.h"
#include "view/arena/arena_main.h"
#include "view/core/view.h"
#include "view/guide/chains.h"
#include "view/mainmenu/main_menu.h"

namespace view::guide {

void AddArenaSteps(StepTable& steps) {
    // The town may have been scrolled away from the arena.
    steps.Add({.m_name = "14_1",
               .m_screen = mainmenu::VMainMenu::NAME,
               .m_prepare = [](GuideStep&) { ScrollIntoView("m_building3"); },
               .m_tap =
                   [](GuideStep&) {
                       EnterArena();
                       GuideStep::StartStep("14_2");
                       Complete(14);
                   },
               .m_leadsInto = NOTIFY_TAG::ARENA_MAINVIEW_OPEN});
    steps.Add(
        {.m_name = "14_2", .m_screen = arena::VArenaMain::NAME, .m_overlay = OVERLAY::NOTICE, .m_layer = LAYER::VIEW});
}

void EnterArena() {
    SendMsg(message::MsgDoInfoEnemy{});
    AddReturnView(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
    AddNotification(NOTIFY_TAG::ARENA_MAINVIEW_OPEN);
}

}  // namespace view::guide
