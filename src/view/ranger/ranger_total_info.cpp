/*
 * Fills a popup with one ranger's header and four page widgets, and lets sideways swipes choose
 * which page is visible. All four pages are built up front and told apart by tags 1 to 4, so
 * turning a page only changes visibility, the title text and the dots. While a finger moves,
 * DragTitle makes the title follow it. When the swipe ends, Switch steps m_page at once but
 * exchanges the page only between the title's way out and its way back.
 */
#include "view/ranger/ranger_total_info.h"

#include "view/common/label_colors.h"
#include "view/core/view_manager.h"
#include "view/ranger/infopage/pages.h"
#include "view/ranger/ranger_looks.h"

namespace view::ranger {
namespace {

constexpr std::array PAGE_NAME{"属性", "技能", "装备", "情分"};
constexpr Color POWER_COLOR{255, 222, 0};
constexpr Color CAPTION_COLOR{243, 233, 159};
// A swipe of FULL_SWIPE moves the title by TITLE_TRAVEL and fades it out.
constexpr double FULL_SWIPE = 730;
constexpr double TITLE_TRAVEL = 30;
constexpr double TITLE_TIME = 0.2;

}  // namespace

void VRangerTotalInfo::Open(const rules::RangerPtr& shown) {
    if (!rules::IsPlaceholder(shown)) CurScene().AddChild(std::make_shared<VRangerTotalInfo>(*shown), Z_ORDER);
}

VRangerTotalInfo::VRangerTotalInfo(const rules::Ranger& shown, const std::string& layout,
                                   const std::function<void()>& bind)
    : Popup(PRIORITY) {
    if (bind) bind();
    AddLayout(layout);
    UpdateInfo(shown);
}

void VRangerTotalInfo::UpdateInfo(const rules::Ranger& shown) {
    ShowHeader(shown);

    m_nodePagePos->RemoveAllChildren();
    m_nodePagePos->Add<VAttribute>(shown)->SetTag(1);
    m_nodePagePos->Add<VSkill>(shown)->SetTag(2);
    m_nodePagePos->Add<VEquipment>(shown)->SetTag(3);
    m_nodePagePos->Add<VRelation>(shown)->SetTag(4);

    // The resting place is read before the first Switch, because every title animation is measured
    // from it or returns to it.
    m_titleOrigin = m_labelPage->Position();
    TouchHandler swipe =
        SwipeHandler([this](double distance) { DragTitle(distance); }, [this](SWITCH direction) { Switch(direction); });
    swipe.priority = PRIORITY;
    swipe.swallows = true;
    m_switchLayer->HandleTouches(std::move(swipe));
    Switch(SWITCH::NONE);
}

void VRangerTotalInfo::ShowHeader(const rules::Ranger& shown) {
    const rules::RangerTmpl& tmpl = base::Require(shown.m_tTmpl, "ranger template");
    ShowQualityName(*m_labelName, shown.m_sName, shown.m_nQuality);
    SetColors(*m_labelFPName, POWER_COLOR, kBlack, 2);
    SetColors(*m_labelFightPower, POWER_COLOR, kBlack, 2);
    m_labelFightPower->SetNumber(shown.m_nPower);

    m_nodeAnimaPos->RemoveAllChildren();
    m_nodeAnimaPos->AddChild(StandingModel(tmpl.m_nModelID));
    m_desc->SetText(tmpl.m_sIntroduce);
    // Captions are numbered from 1 without gaps: the first missing tag ends the loop.
    for (int tag = 1; const auto caption = m_desNode->ChildByTag<Label>(tag); ++tag) caption->SetFill(CAPTION_COLOR);
}

void VRangerTotalInfo::DragTitle(double distance) {
    const double share = distance / FULL_SWIPE;
    m_labelPage->StopAllActions();
    m_labelPage->SetX(m_titleOrigin.x + TITLE_TRAVEL * share);
    // Half a full swipe, 365, gives a share of 0.5: the title stands 15 to the right at about half
    // opacity. Past 730 the difference would be negative, so it is held at 0.
    m_labelPage->SetOpacity(base::ToInt(std::max(0.0, 1 - std::abs(share)) * 255));
}

// The title leaves on the side that the finger moved to, and comes back from the other.
void VRangerTotalInfo::Switch(SWITCH direction) {
    // The ring joins its ends: LEFT from page 4 gives 4 % 4 + 1 = 1, and RIGHT from page 1 gives
    // (1 + 4 - 2) % 4 + 1 = 4.
    m_page = StepInRing(m_page, PAGE_NAME.size(), direction);
    m_labelPage->StopAllActions();
    const Action comeBack = Spawn(FadeTo(TITLE_TIME, 255), MoveTo(TITLE_TIME, m_titleOrigin));
    if (direction == SWITCH::NONE) {
        // Needed beyond the first showing: a new drag stops a running exchange, perhaps before its
        // ShowPage call, when m_page has already moved on. If that drag then ends without a
        // direction, this brings the page into line.
        ShowPage();
        m_labelPage->Run(comeBack);
        return;
    }
    const Point out{direction == SWITCH::LEFT ? -TITLE_TRAVEL : TITLE_TRAVEL, 0};
    m_labelPage->Run(Sequence(Spawn(MoveTo(TITLE_TIME, m_titleOrigin + out), FadeTo(TITLE_TIME, 0)),
                              Place(m_titleOrigin - out), Call([this] { ShowPage(); }), comeBack));
}

void VRangerTotalInfo::ShowPage() {
    m_labelPage->SetText(GetDesc(PAGE_NAME[m_page - 1]));
    for (const NodePtr& page : m_nodePagePos->Children()) page->SetVisible(page->Tag() == m_page);
    for (int tag = 1; const auto dot = m_nodeInfoPage->ChildByTag<Sprite>(tag); ++tag)
        dot->SetPicture(tag == m_page ? "view/lineup/icon_page_n.png" : "view/lineup/icon_page_g.png");
}

}  // namespace view::ranger
