/*
 * Builds the screen and keeps its parts in step. Redraw is the one path by which a changed lineup
 * or terrain reaches the cards, the figures, the drawer and the total power; it asks the derived
 * screen who stands where.
 */
#include "view/lineup/lineup_screen.h"

#include "model/ranger/ranger_manager.h"
#include "view/lineup/pos_anima.h"
#include "view/lineup/pos_node.h"

namespace view::lineup {

NodePtr LineupScreen::create() {
    On("OnSwitchTerrain", [this](int tag) { m_wheel->Switch(ranger::SWITCH{tag}); });
    On("OnClickListBtn", [this](int tag) { OnClickListBtn(tag); });
    NodePtr root = LoadLayout("ccb/lineup/mainview.ccbi");
    // The drawer needs the drag layer, and the wheel's callback, Redraw, reads the drawer, hence
    // this order.
    m_dragLayer = root->Add<VDragLayer>();
    m_drawer.emplace(*this, *this, *m_dragLayer);
    m_wheel.emplace(*this, [this] { Redraw(); });
    m_wheel->Switch(ranger::SWITCH::NONE);
    return root;
}

void LineupScreen::OnClickListBtn(int tag) {
    const bool opens = tag == Drawer::OPEN;
    // Redraw passes over a closed drawer, so its list may be out of date until it is reloaded
    // here.
    if (opens) m_drawer->Reload(m_wheel->Terrain());
    m_wheel->SetTouchEnabled(!opens);
    m_drawer->Slide(opens);
}

void LineupScreen::MakePositions() {
    for (const NodePtr& anchor : m_nodePos->Children()) {
        // The anchor's tag is the position's number, and m_nodeAnimation must have a child under
        // the same tag for the figure.
        const int32_t pos = anchor->Tag();
        Node& ground = m_nodeAnimation->Child(pos);
        ground.RemoveAllChildren();
        anchor->RemoveAllChildren();
        m_positions.push_back({pos, VPosNode::create(pos, *this, *m_dragLayer), ground.Add<VPosAnima>()});
        anchor->AddChild(m_positions.back().m_card);
    }
}

void LineupScreen::Redraw() {
    // The positions are made once; later redraws update the same cards and figures.
    if (m_positions.empty()) MakePositions();
    const rules::TERRAIN_TYPE terrain = m_wheel->Terrain();
    int64_t power = 0;
    for (const Position& position : m_positions) {
        // An empty position adds no power, but its card and figure are still updated, with null,
        // to clear the ranger who left.
        const rules::RangerPtr standing = RangerAt(position.m_nPos);
        if (standing) power += FindModel<RangerManager>().GetTerrainPower(*standing, terrain);
        position.m_card->UpdateInfo(standing);
        position.m_figure->UpdateInfo(standing, terrain);
    }
    if (m_drawer->IsShown()) m_drawer->Reload(terrain);
    m_labelFightPower->SetNumber(power);
}

}  // namespace view::lineup
