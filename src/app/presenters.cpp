/*
 * Plugs view objects into the registry under the presenter types that the model declares. The type
 * argument is the model's type and the shared object is the view's, so model code can name the
 * former without the latter.
 */
#include "app/tables.h"
#include "view/combat/combat_player.h"
#include "view/core/scene_presenter.h"
#include "view/login/login_main_view.h"
#include "view/raids/raids_main.h"
#include "view/upgrade/upgrade_popups.h"

namespace app {

void PlugPresenters(model::Registry& registry) {
    registry.Plug<model::Presenter>(std::make_shared<view::ScenePresenter>());
    registry.Plug<model::LoginPresenter>(std::make_shared<view::login::CurrentLoginScreen>());
    registry.Plug<model::CombatPresenter>(std::make_shared<view::combat::BattlePresenter>());
    registry.Plug<model::WipeOutPresenter>(std::make_shared<view::raids::SweepsPresenter>());
    registry.Plug<model::UpgradePresenter>(std::make_shared<view::upgrade::UpgradePopups>());
}

}  // namespace app
