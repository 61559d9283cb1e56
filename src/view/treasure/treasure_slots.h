// How the treasure screens draw a treasure's level and its three skill slots.
#pragma once

#include "platform/control/menu.h"
#include "platform/control/menu_item.h"
#include "platform/scene/sprite.h"
#include "platform/text/label.h"
#include "rules/item/item.h"
#include "rules/item/treasure_rules.h"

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

// The row of slots: a caption under each slot's tag in `captions`, a button under it in `buttons`.
struct SlotRow {
    platform::Node& captions;
    platform::Menu& buttons;
};

// Names each slot's skill and gives a slot still locked its pictures.
void NameSlots(const rules::Treasure& treasure, const SlotRow& row);
// Shows the slots that the treasure has and hides the others; the chosen one's name stands out and its button cannot
// be pressed again. Its skill's template, or null when it has no skill that a template names.
const rules::TreasureBuffTmpl* ChooseSlot(const rules::Treasure& treasure, const SlotRow& row, int chosen);

}  // namespace view::treasure
