// The tables that join the features to the frame, all in tables.cpp. Start-up calls them in this order.
#pragma once

namespace model {
class Registry;
}

namespace view {
class FeatureTable;
class ViewManager;
}  // namespace view

namespace app {

void CreateManagers(model::Registry& registry);
void PlugPresenters(model::Registry& registry);
void BindScreens(view::ViewManager& views);
void ListFeatures(view::FeatureTable& features);

}  // namespace app
