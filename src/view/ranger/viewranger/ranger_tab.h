// What the tabs about another player's rangers share: the header with its model, which a swipe exchanges for the next.
#pragma once

#include "rules/player/ranger_view_info.h"
#include "rules/ranger/ranger_tmpl.h"
#include "view/core/widget.h"
#include "view/ranger/swipe.h"

namespace view::viewranger {

// A hidden tab hears swipes too, so all of them stay on the same ranger.
class RangerTab : public Widget {
public:
    // Shows the first, and from then on follows swipes round the list.
    void Browse(rules::RangerViewList rangers);

protected:
    RangerTab(const std::string& layout, int swipePriority);

    // What a template is not known for stays as the ranger before left it.
    virtual void UpdateInfo(const rules::RangerViewInfo& record);
    virtual void ShowDetails(const rules::RangerViewInfo& record, const rules::RangerTmpl& tmpl) = 0;

private:
    void UpdateRangerInfo(const rules::RangerViewInfo& record, const rules::RangerTmpl& tmpl);
    void ShowRelations(const rules::RangerViewInfo& record, int32_t sortId);
    void DragModel(double distance);
    void Switch(ranger::SWITCH direction);

    rules::RangerViewList m_rangers;
    int m_position = 1;
    int m_swipePriority;
    Point m_origin;
    OUTLET(Node, m_nodeAnima);
    OUTLET(Layer, m_layerSwitch);
    OUTLET(Label, m_labelName);
    OUTLET(Label, m_exp);
    OUTLET(Label, m_labelPos);
    OUTLET(Sprite, m_sprPosition);
    OUTLET(Node, m_affectionnode);
    OUTLET(Node, m_affectionnode2);
    OUTLET(Node, m_affectionnode3);
};

}  // namespace view::viewranger
