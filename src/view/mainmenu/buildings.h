// The town's buildings: what keeps each one shut, and where it leads.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace view::mainmenu {

// The tags of their sprites. Where two overlap, the lower one takes the touch.
enum class Building { Recruitment = 1, ActivityPoints, Arena, ActivityCity, Treasure, Expedition };

inline constexpr int BUILDING_COUNT = 6;

// The texts for the labels of a shut building's badge; nothing for an open one.
std::optional<std::vector<std::string>> LockOf(Building building);

// Reads the gate anew, so a building may open although it was drawn locked.
void OpenBuilding(Building building);

}  // namespace view::mainmenu
