/*
 * Draws the expedition's points and moves the player's figure between them. A tap finds its dot,
 * WalkTo() chains the moves, and Arrive() stores the point in the expedition model and acts on it.
 * A stage update redraws the points and arrives again at the last arrival, with m_showInfo taken
 * from the notification and m_firstArrival cleared. Both flags hold for one arrival, since
 * Arrive() sets them back to true.
 */
#include "view/expedition/stage_node.h"

#include "model/expedition/expedition_manager.h"
#include "view/chapter/stage_dots.h"
#include "view/expedition/expedition_popups.h"

namespace view::expedition {
namespace {

using rules::EXPEDITION_POINT;

// A point's children, and the copies and the chest that the path adds to them.
constexpr int DOT = 1;
constexpr int ROAD = 2;
constexpr int LABELS = 3;
constexpr int GREY_DOT = 199;
constexpr int GREY_ROAD = 200;
constexpr int CHEST = 201;
constexpr Point CHEST_PLACE{5, 30};
constexpr int CHEST_Z = 100;
constexpr double WALK_TIME = 0.6;

ExpeditionManager& Expedition() {
    return FindModel<ExpeditionManager>();
}

int32_t Step() {
    const auto& info = Expedition().m_tExpeditionInfo;
    return info ? info->m_nStep : 0;
}

// Wider than a test for CHEST: whatever is not a battle counts, and gets the chest kind of dot.
bool IsChest(const rules::ExpeditionTmpl& point) {
    return point.m_nType != static_cast<int32_t>(EXPEDITION_POINT::BATTLE);
}

// Made the first time it is needed, and kept.
NodePtr GreyRoad(Node& dot, const Node& road) {
    if (NodePtr grey = dot.ChildByTag(GREY_ROAD)) return grey;
    NodePtr grey = dot.Add();
    grey->SetTag(GREY_ROAD);
    grey->SetZ(-1);
    grey->SetPosition(road.Position());
    for (const NodePtr& stone : road.Children()) grey->AddChild(chapter::GreyTwin(*stone));
    return grey;
}

NodePtr GreyDot(Node& dot, const Node& mark) {
    if (NodePtr grey = dot.ChildByTag(GREY_DOT)) return grey;
    SpritePtr grey = chapter::GreyTwin(mark);
    grey->SetTag(GREY_DOT);
    grey->SetZ(-1);
    dot.AddChild(grey);
    return grey;
}

}  // namespace

VStageNode::VStageNode(int32_t stageId, bool bShowInfo, InfoShow infoShow)
    : m_infoShow(std::move(infoShow)), m_showInfo(bShowInfo) {
    const NodePtr field = AddLayout("ccb/expedition/stage.ccbi");
    SetContentSize(field->ContentSize());
    m_sprPlayer = field->Add<Sprite>();
    m_sprPlayer->SetPicture("view/chapter/icon_player.png");
    m_sprPlayer->SetAnchor({0.5, 0});
    m_sprPlayer->SetZ(CHEST_Z + 1);

    // Set before ShowPoints(), which places the figure on m_lastArrival.
    m_lastArrival = stageId;
    ShowPoints();
    Arrive(stageId);

    m_LayerDot->HandleTouches({.ended = [this](const Touch& touch) { OnTap(touch.position); }});
    Listen(NOTIFY_TAG::EXPEDITION_STAGEUPDATE, [this] {
        m_showInfo = curNotifyParam().Bool(1);
        // An update is no fresh arrival: with the flag cleared, Arrive() does not send the chest
        // request again for a figure that has not moved.
        m_firstArrival = false;
        ShowPoints();
        Arrive(m_lastArrival);
    });
}

void VStageNode::UpdateContentOffset(ScrollView& view) const {
    // A view 800 wide with the figure at x = 1000 asks for 400 - 1000 = -600, which Clamp() then
    // limits to the field. The vertical offset stays.
    view.SetOffset(view.Clamp({view.ViewSize().width / 2 - m_sprPlayer->Position().x, view.Offset().y}));
}

void VStageNode::ShowPoints() {
    // Drops a walk under way: `stand` may already name its target, so it returns to the last point
    // arrived at.
    stand = m_lastArrival;
    const int32_t step = Step();
    for (const auto& [id, point] : Expedition().m_tExpeditionTmplMap) {
        if (const NodePtr dot = m_LayerDot->ChildByTag(id)) ShowPoint(*dot, point, step);
    }
    // Stopped before the figure is placed, or a running move would carry it off again.
    m_sprPlayer->StopAllActions();
    m_sprPlayer->SetPosition(DotPosition(stand));
}

// Colours a point by its id against `step`. At step 5, point 6 is grey; point 5 is coloured, but a
// battle there keeps its present picture; a battle at point 4 gets the passed one. The grey copies
// are made only for points ahead, so a point already reached must first check whether it has one
// to hide.
void VStageNode::ShowPoint(Node& dot, const rules::ExpeditionTmpl& point, int32_t step) {
    if (const NodePtr labels = dot.ChildByTag(LABELS)) labels->SetVisible(false);
    const SpritePtr mark = dot.ChildByTag<Sprite>(DOT);
    const NodePtr road = dot.ChildByTag(ROAD);
    const bool ahead = point.m_nId > step;
    if (mark) {
        if (ahead) GreyDot(dot, *mark)->SetVisible(true);
        if (!ahead && dot.ChildByTag(GREY_DOT)) dot.ChildByTag(GREY_DOT)->SetVisible(false);
        mark->SetVisible(!ahead);
        if (!ahead && IsChest(point)) mark->SetPicture("view/expedition/stagedot2_h.png");
        if (!ahead && !IsChest(point) && point.m_nId < step) mark->SetPicture("view/chapter/stage_dot_h.png");
    }
    if (road) {
        if (ahead) GreyRoad(dot, *road)->SetVisible(true);
        if (!ahead && dot.ChildByTag(GREY_ROAD)) dot.ChildByTag(GREY_ROAD)->SetVisible(false);
        road->SetVisible(!ahead);
    }
    if (point.m_nType != static_cast<int32_t>(EXPEDITION_POINT::CHEST)) return;
    SpritePtr chest = dot.ChildByTag<Sprite>(CHEST);
    if (!chest) {
        chest = dot.Add<Sprite>();
        chest->SetTag(CHEST);
        chest->SetPosition(CHEST_PLACE);
        chest->SetZ(CHEST_Z);
    }
    // The chest opens only once the step has moved beyond it: chest 4 is still shut at step 4 and
    // open at step 5.
    chest->SetPicture(fmt::format("view/expedition/rule{}_{}.png", point.m_nQua, point.m_nId < step ? "open" : "shut"));
}

Point VStageNode::DotPosition(int32_t point) const {
    const NodePtr dot = m_LayerDot->ChildByTag(point);
    // The figure is a child of the field and the dots are children of m_LayerDot, so the layer's
    // position is added. A point without a dot yields the figure's own place, and a move there
    // leaves it standing.
    return dot ? m_LayerDot->Position() + dot->Position() : m_sprPlayer->Position();
}

void VStageNode::OnTap(Point world) {
    // The dots stand in point order.
    const auto& dots = m_LayerDot->Children();
    for (size_t k = 0; k < dots.size(); ++k) {
        // Child 0 is point 1, hence k + 1; the first dot that is hit wins.
        if (chapter::IsDotAt(*dots[k], world)) return WalkTo(static_cast<int32_t>(k + 1));
    }
}

void VStageNode::WalkTo(int32_t target) {
    m_sprPlayer->StopAllActions();
    // Also keeps the division below from having a zero divisor.
    if (target == stand) return Arrive(target);
    const int32_t direction = target > stand ? 1 : -1;
    // The whole walk shares WALK_TIME: from 3 to 6 there are three legs of 0.2 s.
    const double leg = WALK_TIME / std::abs(target - stand);
    std::vector<Action> steps;
    // Ends one past the target, so that the target itself is included: from 5 to 3 the moves go to
    // 4 and then 3.
    for (int32_t point = stand + direction; point != target + direction; point += direction)
        steps.push_back(MoveTo(leg, DotPosition(point)));
    // Last in the sequence, so a walk that is stopped early never arrives.
    steps.push_back(Call([this, target] { Arrive(target); }));
    stand = target;
    m_sprPlayer->Run(Sequence(std::move(steps)));
}

void VStageNode::Arrive(int32_t point) {
    auto& expedition = Expedition();
    expedition.m_nPreChallengeId = point;
    m_lastArrival = point;
    const int32_t step = Step();
    const rules::ExpeditionTmpl* tmpl = base::Find(expedition.m_tExpeditionTmplMap, point);
    const bool isChest = tmpl && tmpl->m_nType == static_cast<int32_t>(EXPEDITION_POINT::CHEST);
    const bool isBattle = tmpl && tmpl->m_nType == static_cast<int32_t>(EXPEDITION_POINT::BATTLE);
    // Only the point at the current step acts on the expedition: a chest sends its request on a
    // first arrival, a battle shows its board. A chest further ahead opens the reward view
    // instead, and points already passed do neither.
    if (tmpl && point == step && m_showInfo) {
        if (isChest && m_firstArrival) SendMsg(message::MsgDoExpeditionTrig{.m_nPoint = point});
        if (isBattle) m_infoShow(point);
    } else if (tmpl && point > step && isChest && m_showInfo) {
        VRewardMain::Open();
    }
    // Sent on each arrival, whatever m_showInfo says; a point without a template reports terrain
    // 0.
    AddNotification(NOTIFY_TAG::EXPEDITION_UPDATECURTERRAIN, tmpl ? tmpl->m_nField : 0);
    m_showInfo = true;
    m_firstArrival = true;
}

}  // namespace view::expedition
