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

// How a figure shows: the move it plays for ever, its scale and facing, and what a move that is not loaded leaves.
struct FigureLook {
    std::string move = "CombatStand";
    double scale = 8.0 / 6;  // of a battle
    bool mirrored = false;
    bool blankWhileMissing = true;  // else the sprite keeps the picture it has; model 0 always shows nothing
};

// Makes the sprite that model playing its move for ever. False while the move is not loaded, and for model 0, which
// leaves the sprite blank.
bool PlayFigure(Sprite& sprite, int32_t modelId, const FigureLook& look = {});
// The same, and while the move is not loaded, loads the model's sheet in the background and plays the move once the
// sheet has come, unless `owner` has gone or let go by then. Model 0 is none: it loads nothing.
void ShowFigure(const base::Owner& owner, Sprite& sprite, int32_t modelId, const FigureLook& look = {});
// A new sprite standing for ever, its sheet loaded at once. The feet are 112 below the sprite's position.
SpritePtr StandingModel(int32_t modelId);

}  // namespace view::ranger
