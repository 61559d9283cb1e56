// The three tables that join the features to the frame. A new feature adds its lines here and nowhere else.
#pragma once

namespace model {
class Registry;
}

namespace view {
class ViewManager;
}

namespace app {

void CreateManagers(model::Registry& registry);
void PlugPresenters(model::Registry& registry);
void BindScreens(view::ViewManager& views);

}  // namespace app
