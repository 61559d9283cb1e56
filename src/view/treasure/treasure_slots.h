// How the treasure screens draw a treasure's level and its three skill slots.
#pragma once

#include "platform/control/menu_item.h"
#include "platform/scene/sprite.h"
#include "platform/text/label.h"
#include "rules/item/item.h"

namespace view::treasure {

inline constexpr int SLOTS = 3;

// The item icon of the template, or the sprite hidden when there is none.
void ShowIconOrHide(platform::Sprite& sprite, int32_t tmplId);

// "三阶宝物".
std::string LevelCaption(int32_t level);

// The skill's name in the quality colours of rangers, or, with `chosen`, in those of treasure skills. A skill that no
// template names leaves the label as it is; the same goes for the description.
void ShowSkillName(platform::Label& label, int32_t skillId, bool chosen = false);
// The pictures of a slot that the treasure's level has not yet opened.
void ShowLocked(platform::MenuItem& button);

// The first slot that the treasure lacks ends its slots: slots count up from 1.
const rules::TreasureBuff* SlotOf(const rules::Treasure& treasure, int slot);

}  // namespace view::treasure
