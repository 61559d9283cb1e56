// What the pages about a ranger have in common, whether it is the player's, another player's or not yet owned.
#pragma once

#include "rules/item/item_tmpl.h"
#include "rules/kungfu/kungfu.h"
#include "rules/ranger/ranger_templates.h"
#include "view/core/prelude.h"

namespace view::ranger {

inline constexpr int SKILL_SLOTS = 4;
inline constexpr int EQUIP_SLOTS = 3;

// False when the pack has no such icon.
Picture ItemIcon(int32_t iconId);
// Hides the sprite when there is no picture.
void ShowOrHide(Sprite& sprite, const Picture& picture);
void HideChildren(const Node& parent);

// Row n, in the labels tagged n, shows attribute n; the layout decides how many there are.
void ShowAttributes(const Node& names, const Node& values, const rules::FightAttrs& attrs);
// In the sprite of `slots` that is tagged with the position.
void ShowGearIcon(const Node& slots, rules::POS_TYPE position, const rules::ItemTmpl& gear);
// Label n names the n-th relation of the hero, in green when it is active.
void ShowRelationNames(const Node& labels, int32_t sortId, const std::vector<int32_t>& active);

// Anchored at its lower-left corner, for cutting.
SpritePtr SkillPicture(const rules::KungfuTmpl& skill);
// The picture cut to a disc, at the size that the ranger screen shows it.
NodePtr CutSkillIcon(SpritePtr picture);
// Fills the members of "ccb/ranger/parts/super.ccbi", or hides them when the template has no super.
void ShowSuperSkill(const LayoutOwner& page, const rules::RangerTmpl& tmpl);

}  // namespace view::ranger
