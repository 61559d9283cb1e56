// What a player could read and touch in a scene.
#pragma once

#include "platform/engine.h"

namespace drive {

// Whether a touch at its centre would get to the node. For one that takes no touches: no modal layer lies over it.
bool IsWithinReach(platform::Engine& engine, platform::Node& node);

std::vector<std::string> TextsInView(platform::Node& root);

// One line for each node, indented by depth, with its box on the screen.
std::string DescribeTree(const platform::Node& root);

}  // namespace drive
