// Finds the art of a battle. Whatever the pack lacks is left out, so that the battle is still played to its end.
#pragma once

#include "rules/combat/combat_field.h"
#include "view/core/prelude.h"

namespace view::combat {

// The battle's timings are counted in thirtieths of a second.
inline constexpr double TICK = 1.0 / 30;

void LoadCombatSheets();

// Null for an image id that the configuration lacks.
const rules::FieldTmpl* FindFieldTmpl(const rules::CombatField& field);
// The battle's background, placed by its corner.
SpritePtr MakeBattlefield(const rules::CombatField& field);
// Where the unit of that battle key stands.
Point UnitPos(const rules::CombatField& field, int32_t battleKey);

// An effect's animation, and the sheet that holds it.
std::string EffectName(int32_t effectId);
std::string EffectSheet(int32_t effectId);

// The theme's plain type stands in for a missing font.
TextStyle BattleFont(const std::string& path);
// At least one star, placed by the middle of the row's foot.
NodePtr MakeStarRow(std::string_view picture, int32_t count);

// Has the picture of every sprite in `layout` painted in the background, at the sprite's own scale, for as long as the
// node that it gives is shown: a picture that first appears in the middle of an animation would be painted then.
// `soon` puts them before what is foreseen without it.
NodePtr PaintSpritesAhead(Node& layout, const std::function<Picture(const Sprite&)>& pictureOf = {}, bool soon = false);

void PlayFrameSound(const FrameData& frame);

}  // namespace view::combat
