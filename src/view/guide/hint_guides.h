// What the hint guides read and do: the player's level, the way to the first elite stage, the first activity city and
// the activity points, and the flags of the activities' first visit.
#pragma once

#include <cstdint>

namespace view::guide {

inline constexpr int32_t FIRST_ELITE_STAGE = 156929;  // elite city 101, stage 1

int32_t PlayerLevel();

// The campaign screen's bottom menu and its city selection for the city shown; nothing on another screen.
void UnfoldCampaignMenu();
void OpenCitySelection();
// The campaign screen at the first elite stage, and the city selection closed.
void ShowFirstEliteStage();

// Stage 1 of the first open activity city, with the main menu as the way back. False, opening nothing, when none
// is open.
bool OpenFirstActivityCity();
void OpenActivityPoints();

// Arms the image page, whose download link completes the guide once.
void ArmDownloadLink();
// Marks the sign-in's first visit, which nothing reads.
void MarkSignInVisited();

}  // namespace view::guide
