// The town behind the main screen's menus: a wide picture whose buildings lead to features. Its host scrolls it.
#pragma once

#include "view/core/widget.h"

namespace view {
struct FeatureEntry;
}

namespace view::mainmenu {

class VMainNode : public Widget {
public:
    // Its buildings and dots go by this name in the feature tables.
    static constexpr std::string_view NAME = "VMainNode";
    static constexpr Size SIZE{1532, 640};
    // The player levels at which the activity-city and activity-points buildings open.
    static constexpr int32_t ACTIVITY_CITY_LEVEL = 15;
    static constexpr int32_t ACTIVITY_POINTS_LEVEL = 20;

    VMainNode();

private:
    void StartFigures();
    void DrawLocks();
    static const FeatureEntry* EntryOf(int building);

    void HearTouches();
    SpritePtr BuildingAt(Point world) const;
    void Select(SpritePtr building);
    void OnTouchEnded(const Touch& touch);

    SpritePtr m_curSelected;

    OUTLET(Layer, m_BuildingLayer);
    OUTLET(Node, m_people1);
    OUTLET(Node, m_people2);
    OUTLET(Node, m_people3);
    OUTLET(Node, m_people3left);
    OUTLET(Node, m_people3right);
};

}  // namespace view::mainmenu
