#include "platform/scene/cross_fade.h"

#include <limits>

#include "platform/action/actions.h"
#include "platform/scene/copies.h"

namespace platform {
namespace {

constexpr int kFadingPictureTag = std::numeric_limits<int>::min();

}  // namespace

void CrossFade(Node& container, const NodePtr& outgoing, NodePtr incoming, double duration) {
    FinishCrossFade(container);
    container.AddChild(std::move(incoming));
    if (!outgoing) return;

    // The snapshot is of a holder, since a screen's root need not have a size.
    outgoing->RemoveFromParent();
    Node holder;
    holder.SetContentSize(kDesignSize);
    holder.AddChild(outgoing);
    const SpritePtr picture = Snapshot(holder);
    picture->SetAnchor({0, 0});
    picture->Run(Sequence(FadeOut(duration), RemoveSelf()));
    container.AddChild(picture, std::numeric_limits<int>::max(), kFadingPictureTag);
}

void FinishCrossFade(Node& container) {
    container.RemoveChildByTag(kFadingPictureTag);
}

}  // namespace platform
