/*
 * Ties each screen class to the notification that opens it, so that other code can open a screen
 * by posting a notification, without naming its class. Start-up does just that with the login
 * screen once the bindings are made.
 */
#include "app/tables.h"
#include "view/backpack/backpack_main.h"
#include "view/chapter/chapter_view.h"
#include "view/combat/combat_screen.h"
#include "view/combat/result/result_screen.h"
#include "view/core/view_manager.h"
#include "view/lineup/lineup_main.h"
#include "view/login/login_main_view.h"
#include "view/login/test_login.h"
#include "view/mainmenu/main_menu.h"
#include "view/ranger/ranger_list.h"
#include "view/ranger/viewranger/detail_info.h"
#include "view/scenario/scenario_view.h"
#include "view/setup/setup_view.h"

namespace app {

// In the order of the screen table. Of two classes with one name, the later binding's transition holds for both.
void BindScreens(view::ViewManager& views) {
    using namespace view;
    using enum NOTIFY_TAG;
    // A row without a third argument takes SetView's default transition.
    views.SetView(ClassOf<login::VLogin>(), ACCOUNT_VLOGIN_OPEN);
    views.SetView(ClassOf<mainmenu::VMainMenu>(), PLAYER_MAINMENU_OPEN);
    views.SetView(ClassOf<combat::VCombat>(), VCOMBAT_OPEN);
    views.SetView(ClassOf<combat::VCombatResult>(), VCOMBATRESULT_OPEN);
    views.SetView(ClassOf<chapter::VChapter>(), VCHAPTER_OPEN_WORLDMAP);
    views.SetView(ClassOf<scenario::VScenario>(), SCENARIO_OPEN);
    views.SetView(ClassOf<ranger::VRangerList>(), RANGER_LISTVIEW_OPEN);
    views.SetView(ClassOf<viewranger::VDetailInfo>(), VIEWRANGER_DETAILINFO_OPEN);
    views.SetView(ClassOf<lineup::VLineupMain>(), LINEUP_MAINVIEW_OPEN);
    // Start-up posts this notification as its last step, so this row decides which screen the
    // player sees first.
    views.SetView(ClassOf<login::VLoginMainView>(), LOGIN_LOGINVIEW_OPEN);
    views.SetView(ClassOf<setup::VsetupView>(), PLAYER_MAINMENU_SETUP);
    // The one row here that asks for a transition of its own.
    views.SetView(ClassOf<backpack::VBackpackmain>(), BACKPACK_OPEN, TRANSITION_TYPE::FADEINOUT);
}

}  // namespace app
