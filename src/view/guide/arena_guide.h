// What the arena's guide does in the player's place: into the arena, as its building in the town leads.
#pragma once

namespace view::guide {

// The building's request, way back and opening, in its order, without asking whether the arena is open.
void EnterArena();

}  // namespace view::guide
