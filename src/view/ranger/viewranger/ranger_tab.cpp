/*
 * Holds a list of rangers and shows one at a time, leaving the rest of the page to the derived
 * tab's ShowDetails. A drag moves and shrinks the model's holder; the end of the swipe either
 * brings it back or sends it out, loads the next record and lets it grow in again. m_position
 * counts from 1, while m_rangers is indexed from 0.
 */
#include "view/ranger/viewranger/ranger_tab.h"

#include "view/ranger/page_parts.h"
#include "view/ranger/ranger_looks.h"

namespace view::viewranger {
namespace {

using namespace ranger;

// A swipe across the whole screen moves the model this far and shrinks it to nothing.
constexpr double MODEL_TRAVEL = 165;
constexpr double MODEL_TIME = 0.1;

}  // namespace

RangerTab::RangerTab(const std::string& layout, int swipePriority) : m_swipePriority(swipePriority) {
    AddLayout(layout);
    // Read once the layout is loaded and before any drag, as the holder's x no longer tells its
    // resting place afterwards.
    m_origin = m_nodeAnima->Position();
}

void RangerTab::Browse(rules::RangerViewList rangers) {
    // An empty list sets no swipe handler either, which keeps Switch from taking a remainder by
    // zero.
    if (rangers.empty()) return;
    m_rangers = std::move(rangers);
    // Virtual, so it runs here and not in the constructor, where the derived tab's version would
    // not be reached.
    UpdateInfo(m_rangers.front());
    TouchHandler swipe =
        SwipeHandler([this](double distance) { DragModel(distance); }, [this](SWITCH direction) { Switch(direction); });
    swipe.priority = m_swipePriority;
    m_layerSwitch->HandleTouches(std::move(swipe));
}

void RangerTab::UpdateInfo(const rules::RangerViewInfo& record) {
    const rules::RangerTmpl* tmpl = FindModel<RangerManager>().GetRangerTmpl(record.tmplid);
    if (!tmpl) return;
    UpdateRangerInfo(record, *tmpl);
    ShowDetails(record, *tmpl);
}

void RangerTab::UpdateRangerInfo(const rules::RangerViewInfo& record, const rules::RangerTmpl& tmpl) {
    ShowQualityName(*m_labelName, tmpl.m_sName, tmpl.m_nStar);
    m_exp->SetNumber(record.power);
    m_labelPos->SetText(fmt::format("LV.{}", record.level));
    m_sprPosition->SetVisible(ShowProfession(*m_sprPosition, tmpl.m_nProfession));
    ShowRelations(record, tmpl.m_nSortID);

    const SpritePtr model = StandingModel(tmpl.m_nModelID);
    // Swipes scale the holder m_nodeAnima, so the model inside keeps a scale of 1 throughout.
    model->SetScale(1);
    m_nodeAnima->RemoveAllChildren();
    m_nodeAnima->AddChild(model);
}

// In the smallest group of labels that holds them.
void RangerTab::ShowRelations(const rules::RangerViewInfo& record, int32_t sortId) {
    const size_t count = FindModel<RangerManager>().GetRelations(sortId).size();
    // Three relations still fit the first group, four to six take the second, and seven or more
    // the third.
    const NodePtr fitting = (count <= 3 ? m_affectionnode : count <= 6 ? m_affectionnode2 : m_affectionnode3).Get();
    for (const NodePtr& group : {m_affectionnode.Get(), m_affectionnode2.Get(), m_affectionnode3.Get()})
        group->SetVisible(group == fitting);
    ShowRelationNames(*fitting, sortId, record.relationskill);
}

void RangerTab::DragModel(double distance) {
    // A drag over half the screen's width gives 0.5: the holder moves by 82.5 and shrinks to half
    // its size.
    const double share = distance / kDesignSize.width;
    m_nodeAnima->SetX(m_origin.x + MODEL_TRAVEL * share);
    m_nodeAnima->SetScale(1 - std::abs(share));
}

// The model leaves on the side that the finger moved to, and the next grows in from the other.
void RangerTab::Switch(SWITCH direction) {
    const Action comeBack = Spawn(ScaleTo(MODEL_TIME, 1), MoveTo(MODEL_TIME, m_origin));
    // A swipe that does not count only returns the holder from wherever the drag left it; record
    // and position stay.
    if (direction == SWITCH::NONE) return m_nodeAnima->Run(comeBack);

    // With three rangers, LEFT from 3 leads to 1 and RIGHT from 1 leads to 3. With a single one
    // both lead back to 1.
    m_position = StepInRing(m_position, static_cast<int>(m_rangers.size()), direction);
    const Point out{direction == SWITCH::LEFT ? -MODEL_TRAVEL : MODEL_TRAVEL, 0};
    // The record is exchanged while the holder's scale is 0, so the old model is not seen turning
    // into the new one.
    m_nodeAnima->Run(Sequence(Spawn(MoveTo(MODEL_TIME, m_origin + out), ScaleTo(MODEL_TIME, 0)), Place(m_origin - out),
                              Call([this] { UpdateInfo(m_rangers[m_position - 1]); }), comeBack));
}

}  // namespace view::viewranger
