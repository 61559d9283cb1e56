// What the awakening guide and the third city's story do in the player's place: from the second city to the academy's
// awakening list, the first ranger's awakening, and back; the story of the third city once it has progress.
#pragma once

#include <cstdint>

#include "view/guide/campaign_parts.h"

namespace view::guide {

inline constexpr int32_t SECOND_CITY = 258;         // normal city 2
inline constexpr int32_t THIRD_CITY = 259;          // normal city 3
inline constexpr int32_t SECOND_CITY_NEXT = 66048;  // its next stage to play
inline constexpr int32_t THIRD_CITY_NEXT = 66304;
inline constexpr int32_t THIRD_CITY_STORY = 4;

// The academy, with the second city as the way back.
void LeaveCampaignForAcademy();
// As the academy's awakening tab does; nothing on another screen.
void ShowAwakeningList();
// As the awaken button of the awakening list's first card does, with the tab as the way back. False, opening nothing,
// while the player has no ranger.
bool OpenFirstAwakening();
// As the awakening screen's awaken button does, whether or not it is enabled; nothing on another screen.
void AwakenShown();
// The campaign screen at the second city, with no way back pushed: none would name a city.
void BackToSecondCity();

// Whether the third city has a cleared stage.
bool ThirdCityReached();
// Plays the story, then opens the campaign screen at the third city.
void PlayThirdCityStory();

}  // namespace view::guide
