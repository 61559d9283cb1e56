// Makes the node of each built-in layout element from the attributes that are particular to its kind.
#pragma once

#include "platform/layout/attributes.h"
#include "platform/scene/node.h"

namespace platform {

// Already of its final size. Null when there is no element of that kind.
NodePtr MakeNode(std::string_view kind, Attributes& attributes, Size parent);

}  // namespace platform
