// What the smithy's guide does in the player's place: into the smithy, onto the first weapon's strengthening page, and
// one strengthening of it.
#pragma once

namespace view::guide {

// As the main menu's smithy button does, without asking whether the smithy is open.
void OpenSmithy();
// As the strengthen button of the weapon tab's first card does. False, opening nothing, when the player has no weapon.
bool OpenFirstWeapon();
// Strengthens the first weapon, whatever the page's own button allows. False, sending nothing, without a weapon.
bool StrengthenFirstWeapon();

}  // namespace view::guide
