/*
 * Scrolls by changing the container's position. Touches move it directly once they pass a
 * threshold, while Tick measures the drag's speed, advances a glide and notices a position that
 * other code has set. When a drag ends, RestingPlace picks the target and a glide leads there.
 * Changes of the offset are announced by Move, which notes the offset in m_reported so that Tick
 * does not announce it again.
 */
#include "platform/control/scroll_view.h"

#include "platform/control/menu.h"
#include "platform/engine.h"

namespace platform {
namespace {

constexpr double kDragThreshold = 8;
constexpr double kOverscrollResistance = 0.35;
constexpr double kGlideSeconds = 0.25;
constexpr double kCoastSeconds = 0.7;
constexpr double kMinCoastSpeed = 100;
constexpr double kWheelStep = 90;
// A drag of this share of a page turns it.
constexpr double kPageTurnShare = 0.15;

double Snap(double distance, double page) {
    return page > 0 ? std::round(distance / page) * page : distance;
}

// How far from its start a drag along one axis comes to rest, before snapping.
double PagedTravel(double dragged, double coast, double page, double view) {
    double travel = dragged + coast;
    if (page <= 0) return travel;
    // With a page of 300, a travel of 60 is above 45 and becomes 300; one of 40 stays and later
    // snaps back to 0.
    if (std::abs(travel) > kPageTurnShare * page && std::abs(travel) < page) travel = std::copysign(page, travel);
    // Limits a fling to one page or one view, whichever is larger, unless the finger itself went
    // further.
    const double reach = std::max({page, view, std::abs(dragged)});
    return std::clamp(travel, -reach, reach);
}

}  // namespace

ScrollView::ScrollView(Size viewSize, Axis axis) : m_container(Add()), m_axis(axis) {
    Node::SetContentSize(viewSize);
    SetTicking(true);
}

void ScrollView::SetContainer(NodePtr container) {
    // Otherwise the same node would be added and then removed.
    if (container == m_container) return;
    AddChild(container);
    RemoveChild(std::exchange(m_container, std::move(container)));
    m_container->SetAnchor({});
    SetOffset({});
}

Point ScrollView::MinOffset() const {
    return {ViewSize().width - ContainerSize().width * m_container->ScaleX(),
            ViewSize().height - ContainerSize().height * m_container->ScaleY()};
}

Point ScrollView::Clamp(Point offset) const {
    const Point least = MinOffset();
    // Content narrower than the view has a positive minimum, which leaves 0 as the only offset.
    const double x = std::clamp(offset.x, std::min(least.x, 0.0), 0.0);
    // A content height of 200 in a view of 300 gives a minimum of 100, the offset at which the
    // tops meet.
    const double y = least.y <= 0 ? std::clamp(offset.y, least.y, 0.0) : RestsAtTop() ? least.y : 0;
    return {m_axis == Axis::Vertical ? offset.x : x, m_axis == Axis::Horizontal ? offset.y : y};
}

void ScrollView::SetOffset(Point offset, bool animated) {
    if (animated) return GlideTo(offset, kGlideSeconds);
    m_glide.reset();
    Move(m_bounces ? offset : Clamp(offset));
}

void ScrollView::GlideTo(Point offset, double seconds) {
    m_glide = Glide{Offset(), m_bounces ? offset : Clamp(offset), seconds};
}

void ScrollView::ShiftBy(Point shift) {
    if (m_glide) m_glide = Glide{m_glide->from + shift, Clamp(m_glide->to + shift), m_glide->seconds, m_glide->elapsed};
    if (m_drag) {
        m_drag->startOffset = m_drag->startOffset + shift;
        // Without this, Tick would take the shift for movement of the finger and add it to the
        // speed.
        m_drag->offsetLastFrame = m_drag->offsetLastFrame + shift;
    }
    Move(Offset() + shift);
}

void ScrollView::Move(Point offset) {
    m_container->SetPosition(offset);
    // Noted before the callbacks, so that a nested move from one of them leaves the newest offset
    // here.
    m_reported = offset;
    OnMoved();
    if (const auto listener = m_listener) listener();
}

Point ScrollView::AlongAxis(Point vector) const {
    return {m_axis == Axis::Vertical ? 0 : vector.x, m_axis == Axis::Horizontal ? 0 : vector.y};
}

Point ScrollView::OnPage(Point offset) const {
    const Point clamped = Clamp(offset);
    // Past a limit the view rests at the limit, even if that is not a whole page.
    if (m_pageSize == Size() || clamped != offset) return clamped;
    const double top = MinOffset().y;
    // Rows count from the top: with a minimum of -700 and pages of 300, an offset of -450 is 250
    // down and snaps to -400.
    const Point snapped{Snap(offset.x, m_pageSize.width), top + Snap(offset.y - top, m_pageSize.height)};
    return Clamp({m_axis == Axis::Vertical ? offset.x : snapped.x, m_axis == Axis::Horizontal ? offset.y : snapped.y});
}

bool ScrollView::OnTouchBegan(const Touch& /*touch*/) {
    // A glide goes on for now; only BeginScrolling stops it.
    m_drag = Drag();
    return true;
}

void ScrollView::OnTouchMoved(const Touch& touch) {
    if (!m_drag || !IsTouchEnabled()) return;
    Point step = AlongAxis(ToLocal(touch.position) - ToLocal(touch.previous));
    if (!m_drag->scrolls) {
        m_drag->travel = m_drag->travel + step;
        if (m_drag->travel.Length() < kDragThreshold) return;
        // Catches up with the whole travel so far. It is read first because BeginScrolling
        // replaces the drag.
        step = m_drag->travel;
        BeginScrolling();
    }
    const Point wanted = Offset() + step;
    const bool overscrolls = Clamp(wanted) != wanted;
    Move(!overscrolls ? wanted : m_bounces ? Offset() + step * kOverscrollResistance : Clamp(wanted));
}

void ScrollView::BeginScrolling() {
    m_drag = Drag{.startOffset = Offset(), .offsetLastFrame = Offset(), .scrolls = true};
    m_glide.reset();
    TouchList& touches = Engine::Current().Touches();
    for (const LayerPtr& claimant : touches.Claimants()) {
        // A button held until now must not fire when the finger lifts after scrolling.
        if (dynamic_cast<Menu*>(claimant.get())) touches.CancelFor(*claimant);
    }
}

// A speed of 600 coasts 600 * 0.7 / 3 = 140; one below 100 counts as standing still.
Point ScrollView::RestingPlace(const Drag& drag) const {
    // A glide starts at three times its mean speed, so this carries on at the finger's.
    const Point coast = drag.velocity.Length() < kMinCoastSpeed ? Point() : drag.velocity * (kCoastSeconds / 3);
    if (m_pageSize == Size()) return Clamp(Offset() + coast);
    const Point dragged = Offset() - drag.startOffset;
    return OnPage(drag.startOffset + Point{PagedTravel(dragged.x, coast.x, m_pageSize.width, ViewSize().width),
                                           PagedTravel(dragged.y, coast.y, m_pageSize.height, ViewSize().height)});
}

void ScrollView::EndDrag() {
    // Emptied first, so a second call for the same touch does nothing.
    const std::optional<Drag> drag = std::exchange(m_drag, std::nullopt);
    if (!drag || !drag->scrolls) return;
    const Point rest = RestingPlace(*drag);
    // From beyond a limit the view returns in the shorter time instead of coasting.
    const bool coasts = m_pageSize == Size() && Clamp(Offset()) == Offset();
    if (rest != Offset()) GlideTo(rest, coasts ? kCoastSeconds : kGlideSeconds);
}

bool ScrollView::OnWheel(Point /*world*/, double notches) {
    // With both axes free, the wheel goes sideways only if there is nothing to scroll vertically.
    const bool sideways = m_axis == Axis::Horizontal || (m_axis == Axis::Both && MinOffset().y >= 0);
    if (IsDragging() || (sideways ? MinOffset().x : MinOffset().y) >= 0) return false;
    const double page = sideways ? m_pageSize.width : m_pageSize.height;
    const double distance = page > 0 ? std::copysign(page, notches) : notches * kWheelStep;
    // Quick notches add up, as each starts from the target of the running glide.
    const Point from = m_glide ? m_glide->to : Offset();
    GlideTo(OnPage(from + (sideways ? Point{distance, 0} : Point{0, -distance})), kGlideSeconds);
    return true;
}

bool ScrollView::Tick(double seconds) {
    if (!IsTouchEnabled()) EndDrag();
    const bool moving = IsDragging() || m_glide || Offset() != m_reported;
    if (IsDragging()) {
        const Point moved = Offset() - std::exchange(m_drag->offsetLastFrame, Offset());
        // Averages the old speed with this frame's, so it halves with each frame that the finger
        // rests. The frame's length must not be zero.
        m_drag->velocity = (m_drag->velocity + moved * (1 / seconds)) * 0.5;
    } else if (m_glide) {
        m_glide->elapsed += seconds;
        const Glide glide = *m_glide;
        const double left = glide.elapsed + kTimeSlack < glide.seconds ? 1 - glide.elapsed / glide.seconds : 0;
        // Ended before Move, so that a glide started by the listener survives.
        if (left == 0) m_glide.reset();
        // The cube slows the glide towards its end: at half time only an eighth of the way is
        // left.
        Move(glide.to + (glide.from - glide.to) * (left * left * left));
    }
    if (Offset() != m_reported) Move(Offset());
    return moving;
}

}  // namespace platform
