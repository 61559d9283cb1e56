/*
 * Offers one touch to the scene's layers by priority and remembers, as weak pointers, which of
 * them claimed it; moves and the end then go to those claimants alone. Each pass runs over a list
 * of strong pointers made beforehand, so a handler may remove layers or cancel claims without
 * upsetting the loop that called it. For the same reason a layer's claim and state are looked at
 * again just before it is told anything.
 */
#include "platform/input/touch_list.h"

#include <algorithm>
#include <utility>

#include "base/script_error.h"

namespace platform {
namespace {

bool Listens(const Layer& layer) {
    return layer.IsOnScene() && layer.IsTouchEnabled();
}

}  // namespace

std::vector<LayerPtr> TouchList::InOrder() const {
    std::vector<LayerPtr> layers;
    m_scene.Visit([&](Node& node) {
        auto* layer = dynamic_cast<Layer*>(&node);
        if (layer && layer->IsTouchEnabled()) layers.emplace_back(node.shared_from_this(), layer);
    });
    std::ranges::reverse(layers);
    // Lower numbers hear first; the stable sort keeps layers of equal priority in the reversed
    // order of the visit.
    std::ranges::stable_sort(layers, {}, &Layer::TouchPriority);
    return layers;
}

std::vector<LayerPtr> TouchList::ReachedAt(Point point) const {
    std::vector<LayerPtr> reached;
    for (const LayerPtr& layer : InOrder()) {
        if (!layer->Covers(point)) continue;
        reached.push_back(layer);
        if (layer->Swallows()) break;
    }
    return reached;
}

void TouchList::Begin(Point point) {
    Cancel();
    m_touch = {point, point, point};
    for (const LayerPtr& layer : InOrder()) {
        if (Offer(layer) && layer->Swallows()) break;
    }
}

bool TouchList::Offer(const LayerPtr& layer) {
    // A layer brought in through OfferTo can come up again in Begin's loop. It is not asked twice,
    // yet its claim still counts there for swallowing.
    if (HasClaimed(*layer)) return true;
    bool claims = false;
    base::Protected(
        [&] { claims = Listens(*layer) && layer->Covers(m_touch.position) && layer->OnTouchBegan(m_touch); });
    if (claims) m_claimants.push_back(layer);
    return claims;
}

void TouchList::OfferTo(Layer& layer) {
    Offer({layer.shared_from_this(), &layer});
}

void TouchList::Move(Point point) {
    if (point == m_touch.position) return;
    m_touch.previous = std::exchange(m_touch.position, point);
    for (const LayerPtr& layer : Claimants()) {
        if (HasClaimed(*layer) && Listens(*layer)) base::Protected([&] { layer->OnTouchMoved(m_touch); });
    }
}

void TouchList::End(Point point) {
    // If the touch ends somewhere new, the claimants hear a move to that point before they hear
    // the end.
    Move(point);
    for (const LayerPtr& layer : Claimants()) {
        if (!Listens(*layer)) {
            CancelFor(*layer);
        } else if (Release(*layer)) {
            base::Protected([&] { layer->OnTouchEnded(m_touch); });
        }
    }
    m_claimants.clear();
}

void TouchList::Cancel() {
    for (const LayerPtr& layer : Claimants()) CancelFor(*layer);
    m_claimants.clear();
}

void TouchList::CancelFor(Layer& claimant) {
    // The claim goes before the handler runs, so a handler that cancels again finds nothing to
    // release and is not told twice.
    if (Release(claimant) && claimant.IsOnScene()) base::Protected([&] { claimant.OnTouchCancelled(m_touch); });
}

void TouchList::Wheel(Point point, double notches) {
    LayerPtr blocker;
    for (const LayerPtr& layer : InOrder()) {
        // Past a swallowing layer, just the layers around it are still asked, so an inner list can
        // leave the wheel to an outer one.
        if (!layer->Covers(point) || (blocker && !blocker->IsWithin(*layer))) continue;
        if (layer->OnWheel(point, notches)) return;
        if (layer->Swallows()) blocker = layer;
    }
}

std::vector<LayerPtr> TouchList::Claimants() const {
    std::vector<LayerPtr> alive;
    for (const auto& claimant : m_claimants) {
        if (LayerPtr layer = claimant.lock()) alive.push_back(std::move(layer));
    }
    return alive;
}

bool TouchList::HasClaimed(const Layer& layer) const {
    return std::ranges::any_of(m_claimants, [&](const auto& claimant) { return claimant.lock().get() == &layer; });
}

bool TouchList::Release(const Layer& layer) {
    return std::erase_if(m_claimants, [&](const auto& claimant) { return claimant.lock().get() == &layer; }) > 0;
}

}  // namespace platform
