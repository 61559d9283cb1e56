// The expedition's path: a dot for each point, grey ahead and coloured behind, the chests open or shut, and the
// player's standard that walks from dot to dot.
#pragma once

#include "rules/expedition/expedition_templates.h"
#include "view/core/widget.h"

namespace view::expedition {

class VStageNode : public Widget {
public:
    // Shows the enemy board for the battle at that point.
    using InfoShow = std::function<void(int32_t point)>;

    // Stands on `stageId` at once. With `bShowInfo`, arriving there acts on the point as a tap would.
    VStageNode(int32_t stageId, bool bShowInfo, InfoShow infoShow);

    // Centres the figure in the view, as far as the field reaches.
    void UpdateContentOffset(ScrollView& view) const;
    // Walks along every dot in between, in 0.6 s, and arrives.
    void WalkTo(int32_t target);

    // The point that the figure stands on or walks to.
    int32_t stand = 1;

private:
    void ShowPoints();
    void ShowPoint(Node& dot, const rules::ExpeditionTmpl& point, int32_t step);
    void Arrive(int32_t point);
    void OnTap(Point world);
    Point DotPosition(int32_t point) const;

    const InfoShow m_infoShow;
    SpritePtr m_sprPlayer;
    int32_t m_lastArrival = 1;
    bool m_showInfo = false;
    bool m_firstArrival = true;

    OUTLET(Layer, m_LayerDot);
};

}  // namespace view::expedition
