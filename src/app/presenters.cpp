#include "app/tables.h"
#include "view/core/scene_presenter.h"

namespace app {

void PlugPresenters(model::Registry& registry) {
    registry.Plug<model::Presenter>(std::make_shared<view::ScenePresenter>());
}

}  // namespace app
