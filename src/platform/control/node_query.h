// Finds what is on show by the names that layouts give it.
#pragma once

#include "platform/scene/node.h"

namespace platform {

// `query` is NAME or NAME:TAG, where NAME is a node's name or a button's callback. The tag is the node's own or else a
// child's, and a menu stands for its buttons. Gives, in drawing order, those whose centre can be seen.
std::vector<NodePtr> FindInView(Node& root, std::string_view query);

// Whether the point lies on the screen and no clip hides the node there.
bool IsInViewAt(const Node& node, Point world);

}  // namespace platform
