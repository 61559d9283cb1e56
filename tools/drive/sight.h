// What a player could read and touch in a scene.
#pragma once

#include "platform/input/reach.h"

namespace drive {

std::vector<std::string> TextsInView(platform::Node& root);

// One line for each node, indented by depth, with its box on the screen.
std::string DescribeTree(const platform::Node& root);

}  // namespace drive
