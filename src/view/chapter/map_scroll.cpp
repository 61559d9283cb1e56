/*
 * Scrolls a wide map to a chosen city and marks it there. MoveToCity starts the glide and
 * remembers the marker as the target; OnScroll, run on each scroll, notices the arrival, puts the
 * animated button on the marker and forgets the target. The same handler shifts a decorated strip
 * on the scroll bar. OnEnter then opens the campaign screen on the city last moved to.
 */
#include "view/chapter/map_scroll.h"

#include <cmath>

#include "common/text.h"
#include "platform/scene/clip.h"
#include "view/core/view_manager.h"

namespace view::chapter {
namespace {

constexpr Size MAP_SIZE{2186, 565};

// Puts a line break after each character, so that \"AB\" is written downwards. The positions
// passed to strSub start at 1 and include both ends.
std::string Vertical(const std::string& name) {
    std::string column;
    for (int i = 1; i <= strLength(name); ++i) column += strSub(name, i, i).value_or("") + "\n";
    return column;
}

}  // namespace

VMapScroll::VMapScroll(ScrollViewPtr scrollView, NodePtr scrollBar, MapPlan plan)
    : m_scrollView(std::move(scrollView)), m_scrollBar(std::move(scrollBar)), m_plan(std::move(plan)) {
    On("OnEnter", [this] { OnEnter(); });
    const auto container = std::make_shared<Node>();
    container->SetContentSize(MAP_SIZE);
    container->AddChild(LoadLayout("ccb/chapter/mapscroll.ccbi"));
    m_scrollView->SetContainer(container);
    WriteNames();
    m_menuAnima->SetVisible(false);
    // Must come before the scroll handler is set, because OnScroll reads the strip and its first
    // piece.
    DecorateScrollBar();
    m_scrollView->OnScroll(Guard([this] { OnScroll(); }));
}

void VMapScroll::WriteNames() {
    for (int slot = 1; slot <= std::ssize(m_plan.names); ++slot)
        if (const NodePtr plate = m_nodeName->ChildByTag(slot))
            plate->Child<Label>(1).SetText(Vertical(m_plan.names[slot - 1]));
}

void VMapScroll::DecorateScrollBar() {
    const auto stencil = std::make_shared<Sprite>("view/chapter/scroll_bar.png");
    stencil->SetAnchor({0, 0});
    m_strip = m_scrollBar->Add<StencilClip>(stencil, 254.0 / 255)->Add();
    m_strip->SetY(27);
    // Two equal pieces side by side let the strip slide by up to one width without a gap, as
    // OnScroll relies on.
    for (int i = 0; i < 2; ++i) {
        const auto piece = m_strip->Add<Sprite>("view/chapter/scroll_deco.png");
        piece->SetAnchor({0, 0.5});
        piece->SetX(i * piece->ContentSize().width);
    }
}

void VMapScroll::SetPlate(int slot, std::string_view picture) {
    if (const auto plate = m_nodeName->ChildByTag<Sprite>(slot)) plate->SetPicture(picture);
}

// Centres the marker horizontally, as far as the map's edges allow, and keeps the height. In a
// view 960 wide, a marker at 1000 asks for -520.
Point VMapScroll::OffsetFor(const Node& marker) const {
    return m_scrollView->Clamp({m_scrollView->ViewSize().width / 2 - marker.Position().x, m_scrollView->Offset().y});
}

void VMapScroll::MoveToCity(const rules::CityTmpl& city) {
    const int slot = base::ValueOr(m_plan.places, city.Key()).slot;
    if (selectTag != slot) SetPlate(selectTag, "view/chapter/title_bg_black.png");
    // Set before the glide starts, so that OnScroll can recognise the arrival.
    m_target = m_nodeBtn->ChildByTag(slot);
    if (!m_target) return;
    m_scrollView->GlideTo(OffsetFor(*m_target), 0.5);
    SetPlate(slot, "view/chapter/title_bg_red.png");
    m_curCityTmpl = &city;
    selectTag = slot;
    // A map that is there already tells of no scrolling.
    OnScroll();
}

void VMapScroll::OnScroll() {
    const double offset = m_scrollView->Offset().x;
    const double width = m_strip->Children().front()->ContentSize().width;
    const double x = m_strip->Position().x + std::exchange(m_lastOffset, offset) - offset;
    // Wraps the position into the range above -width up to 0: with a width of 200, 30 becomes -170
    // and -230 becomes -30. The pattern repeats each width, so the jump does not show.
    m_strip->SetX(x - width * std::ceil(base::Ratio(x, width)));

    // Compares with the clamped offset; a marker near the edge can never be centred and would
    // otherwise never count as reached.
    if (!m_target || std::abs(offset - OffsetFor(*m_target).x) > 0.001) return;
    // Clearing the target makes the arrival happen once per move, not on every later scroll.
    m_menuAnima->SetPosition(std::exchange(m_target, nullptr)->Position());
    m_menuAnima->SetVisible(true);
    Play("Default Timeline");
}

void VMapScroll::OnEnter() {
    if (!m_curCityTmpl) return;
    const rules::CITY_TYPE chapter{m_plan.places.at(m_curCityTmpl->Key()).chapterId};
    const int32_t cityKey = rules::MakeCityKey(chapter, m_curCityTmpl->m_nID);
    AddReturnView(NOTIFY_TAG::VCHAPTER_OPEN_WORLDMAP, cityKey);
    // Stage 0 serves only to carry the city, since the campaign screen takes nothing else from the
    // tag.
    AddNotification(NOTIFY_TAG::VCHAPTER_OPEN, rules::MakeStageTag(cityKey, 0));
}

}  // namespace view::chapter
