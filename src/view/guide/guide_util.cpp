/*
 * Holds the pieces that guide steps share: messages, a record of slips, the glow, touch masks, the
 * pointer's bob and scrolling a control into view. Both touch masks hold their target weakly and
 * run the step's callback through RunAsAct as the player's act. A slip, from CallOnScreen or
 * another caller, goes into a list kept as a service of the current engine and stays there until
 * TakeGuideSlips empties it.
 */
#include "view/guide/guide_util.h"

#include <cmath>
#include <numbers>

#include "message/guide.h"
#include "message/player.h"
#include "platform/control/scroll_view.h"
#include "platform/engine.h"
#include "view/guide/step_gate.h"

namespace view::guide {
namespace {

struct Slips {
    std::vector<std::string> m_noted;
};

// A target that is destroyed or hidden counts as not touched, so the mask goes on claiming touches
// and runs nothing.
bool IsOn(const std::weak_ptr<Node>& target, Point world) {
    const NodePtr node = target.lock();
    return node && node->IsShown() && node->Contains(world);
}

}  // namespace

void Complete(int32_t guideId) {
    SendMsg(message::MsgDoCompleteGuide{.m_nGuideID = guideId});
}

void LogAction(message::playeractdef action) {
    SendOneWay(message::MsgDoActionLog{.m_nActionID = action});
}

bool CallOnScreen(std::string_view callback, int tag) {
    if (CallCurrent(callback, tag)) return true;
    NoteSlip(fmt::format("{} has no callback {}", Views().m_curTag, callback));
    return false;
}

void NoteSlip(std::string what) {
    // Logged first, since the move below leaves `what` without its text.
    base::LogError("guide: {}", what);
    platform::Engine::Current().Service<Slips>().m_noted.push_back(std::move(what));
}

std::vector<std::string> TakeGuideSlips() {
    return std::exchange(platform::Engine::Current().Service<Slips>().m_noted, {});
}

std::shared_ptr<GlowSprite> CreateGlowSprite(std::string_view kind, const std::variant<std::string, SpritePtr>& source,
                                             Point position, bool autoGlow) {
    SpritePtr picture;
    // The kind must fit what `source` holds: "sprite" with a string, or "fileName" with a sprite,
    // ends in null as an unknown kind does.
    if ((kind == "fileName" || kind == "spriteFrame") && std::holds_alternative<std::string>(source)) {
        picture = std::make_shared<Sprite>(std::get<std::string>(source));
    } else if (kind == "sprite" && std::holds_alternative<SpritePtr>(source)) {
        picture = std::get<SpritePtr>(source);
        if (picture) picture->Detach();
    }
    if (!picture) return nullptr;
    auto glow = std::make_shared<GlowSprite>(picture, kWhite);
    glow->SetAnchor({});
    glow->SetPosition(position);
    if (autoGlow) glow->StartGlow(1, 255);
    return glow;
}

void EnableTouchSwallow(Layer& layer, const NodePtr& target, std::function<void()> callback) {
    layer.HandleTouches({.priority = GUIDE_PRIORITY,
                         .swallows = true,
                         .ended = [target = std::weak_ptr(target), callback = std::move(callback)](const Touch& touch) {
                             // Only where the touch ends counts: a drag from elsewhere that ends
                             // on the target runs the callback.
                             if (IsOn(target, touch.position)) RunAsAct(nullptr, ACT::PLAYER, callback);
                         }});
}

void EnableTouchCross(Layer& layer, const NodePtr& target, std::function<void()> callback) {
    layer.HandleTouches({.priority = GUIDE_PRIORITY,
                         .swallows = true,
                         .began = [target = std::weak_ptr(target), callback = std::move(callback)](const Touch& touch) {
                             // True claims the touch and so swallows it; false, after the callback
                             // has run, leaves it to what lies below.
                             if (!IsOn(target, touch.start)) return true;
                             RunAsAct(nullptr, ACT::PLAYER, callback);
                             return false;
                         }});
}

void PointerAction(Node& pointer) {
    pointer.StopAllActions();
    const Point from = pointer.Position();
    const double radians = pointer.Rotation() * std::numbers::pi / 180;
    // Rotation 0 gives (x, y - 10), rotation 90 gives (x + 10, y).
    const Point to{from.x + 10 * std::sin(radians), from.y - 10 * std::cos(radians)};
    pointer.Run(RepeatForever(Sequence(MoveTo(0.2, to), MoveTo(0.2, from))));
}

void ScrollIntoView(std::string_view control) {
    const NodePtr node = CurLayer().Find(control);
    if (!node) return;
    // The nearest scrolling ancestor is the only one moved; without one nothing happens.
    for (Node* holder = node->Parent(); holder; holder = holder->Parent()) {
        auto* list = dynamic_cast<ScrollView*>(holder);
        if (!list) continue;
        // Already whole in view: the list stays as the player left it.
        const Rect box = node->WorldBox();
        const Rect seen = list->WorldBox();
        if (seen.Contains({box.x, box.y}) && seen.Contains({box.Right(), box.Top()})) return;
        const Point centre = list->ToLocal(box.Centre());
        const Size view = list->ViewSize();
        const ScrollView::Axis axis = list->GetAxis();
        // The offset shifts by what the control's centre lacks to the middle: in a view 300 wide,
        // a centre at 400 gives 150 - 400 = -250. An axis that the list does not scroll along
        // stays at 0, and Clamp limits the result near the ends.
        const double dx = axis == ScrollView::Axis::Vertical ? 0 : view.width / 2 - centre.x;
        const double dy = axis == ScrollView::Axis::Horizontal ? 0 : view.height / 2 - centre.y;
        list->SetOffset(list->Clamp(list->Offset() + Point{dx, dy}));
        return;
    }
}

LayerPtr AddPlainMask(Node& parent, int priority, int z) {
    auto mask = std::make_shared<Layer>();
    mask->SwallowTouches(priority);
    parent.AddChild(mask, z);
    return mask;
}

}  // namespace view::guide
