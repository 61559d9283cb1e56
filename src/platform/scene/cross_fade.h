// Dissolves one full-screen node into another.
#pragma once

#include "platform/scene/node.h"

namespace platform {

// `incoming` becomes a child of `container` and `outgoing` (which may be null) is removed, both at once: what fades
// away is a picture of it, which takes no touches and runs nothing. A fade still running is finished first.
void CrossFade(Node& container, const NodePtr& outgoing, NodePtr incoming, double duration);
void FinishCrossFade(Node& container);

}  // namespace platform
