// A painted map of the realm, with named places, that scrolls to a chosen city. Nothing shows it at present.
#pragma once

#include "rules/chapter/chapter_templates.h"
#include "view/core/prelude.h"

namespace view::chapter {

// What the campaign's templates do not say.
struct MapPlan {
    struct Place {
        int slot = 0;
        int32_t chapterId = 0;  // Stands for the city type in the keys that entering the city raises.
    };

    std::vector<std::string> names;   // By slot, from 1.
    std::map<int32_t, Place> places;  // By city key.
};

// Fills a scroll view and a scroll bar that its owner keeps.
class VMapScroll : public LayoutOwner {
public:
    VMapScroll(ScrollViewPtr scrollView, NodePtr scrollBar, MapPlan plan);

    void MoveToCity(const rules::CityTmpl& city);

private:
    void WriteNames();
    void DecorateScrollBar();
    void SetPlate(int slot, std::string_view picture);
    Point OffsetFor(const Node& marker) const;
    void OnScroll();
    void OnEnter();

    ScrollViewPtr m_scrollView;
    NodePtr m_scrollBar;
    MapPlan m_plan;
    NodePtr m_strip;
    double m_lastOffset = 0;
    const rules::CityTmpl* m_curCityTmpl = nullptr;
    int selectTag = 0;
    NodePtr m_target;  // The marker that the map is scrolling to.

    OUTLET(Node, m_nodeName);
    OUTLET(Node, m_nodeBtn);
    OUTLET(Node, m_menuAnima);
};

}  // namespace view::chapter
