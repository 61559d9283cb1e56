// A screen that arranges a lineup: six positions, their figures, the terrain wheel and the drawer.
// A derived screen says which lineup, as its LineupEditor, and calls Redraw when that has changed.
#pragma once

#include "view/core/view.h"
#include "view/lineup/drawer.h"
#include "view/lineup/terrain_wheel.h"

namespace view::lineup {

class VPosAnima;
class VPosNode;

class LineupScreen : public VBase, public LineupEditor {
public:
    NodePtr create() override;
    // 1 opens the drawer; any other tag closes it.
    void OnClickListBtn(int tag);

protected:
    void Redraw();

private:
    struct Position {
        int32_t m_nPos;
        std::shared_ptr<VPosNode> m_card;
        std::shared_ptr<VPosAnima> m_figure;
    };

    void MakePositions();

    std::shared_ptr<VDragLayer> m_dragLayer;
    std::optional<Drawer> m_drawer;
    std::optional<TerrainWheel> m_wheel;
    std::vector<Position> m_positions;
    OUTLET(Node, m_nodePos);
    OUTLET(Node, m_nodeAnimation);
    OUTLET(Label, m_labelFightPower);
};

}  // namespace view::lineup
