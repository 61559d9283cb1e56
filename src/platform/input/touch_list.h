// Hands the one touch, the mouse, to the scene's layers in order of priority.
#pragma once

#include "platform/scene/layer.h"

namespace platform {

class TouchList {
public:
    explicit TouchList(Node& scene) : m_scene(scene) {}

    void Begin(Point point);
    void Move(Point point);
    void End(Point point);
    void Cancel();
    // Goes to the first layer that uses it. A swallowing layer lets it through to its own ancestors only.
    void Wheel(Point point, double notches);

    // The layers that have touches enabled, in the order in which they hear.
    std::vector<LayerPtr> InOrder() const;
    // Those that a touch at the point would be offered to, supposing that each one claims it.
    std::vector<LayerPtr> ReachedAt(Point point) const;

    // Who has claimed the touch under way.
    std::vector<LayerPtr> Claimants() const;
    // Takes the touch from one claimant, which hears "cancelled".
    void CancelFor(Layer& claimant);
    // Offers the touch that is beginning to a layer out of turn, whether or not it is swallowed afterwards.
    void OfferTo(Layer& layer);

private:
    bool Offer(const LayerPtr& layer);
    bool Release(const Layer& layer);
    bool HasClaimed(const Layer& layer) const;

    Node& m_scene;
    Touch m_touch;
    std::vector<std::weak_ptr<Layer>> m_claimants;
};

}  // namespace platform
