// The small ways in which every screen shows a ranger: its name, portrait, profession and standing figure.
#pragma once

#include "model/ranger/ranger_manager.h"
#include "view/core/prelude.h"

namespace view::ranger {

// For the names of items and skills too.
void ShowQualityName(Label& label, std::string_view name, int32_t quality);

// Each returns false, and leaves the sprite as it is, when there is no picture. A portrait brings its scale.
bool ShowPortrait(Sprite& sprite, const PortraitFrame& portrait);
bool ShowPortrait(Sprite& sprite, int32_t headId, rules::FRAMETYPE type = rules::FRAMETYPE::HEAD);
bool ShowProfession(Sprite& sprite, rules::PROFESSION profession);

// "Lv12".
std::string LevelText(int32_t level);

std::string ModelSheet(int32_t modelId);
// Makes the sprite that model, at battle scale, standing for ever. False while its sheet is not loaded.
bool PlayStanding(Sprite& sprite, int32_t modelId);
// The same on a new sprite, loading the sheet at once. The feet are 112 below the sprite's position.
SpritePtr StandingModel(int32_t modelId);

}  // namespace view::ranger
