// The tutorial's overlays, pictured as its road meets them.
#pragma once

#include <filesystem>

#include "launch/options.h"

namespace gallery {

// Plays a new player's road through the tutorial and pictures each step's overlay, on the screen it lies over, as the
// player is about to tap it: "guide-<step>.png". Returns how many; a road that stops is a Failure.
int PictureTheGuides(const launch::Options& base, const std::filesystem::path& folder);

}  // namespace gallery
