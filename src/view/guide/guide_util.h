// What every guide step shares: reporting a guide complete, the glow, the two touch masks and the pointer's motion.
#pragma once

#include "message/player_actions.h"
#include "view/common/glow_sprite.h"
#include "view/core/view.h"
#include "view/guide/guide_row.h"

namespace view::guide {

// The masks of the overlays hear here; what must stay usable above them (the dialogs, the spinner, the legion panel)
// hears earlier, and the screens below later.
inline constexpr int GUIDE_PRIORITY = -100;
// Of the masks that keep a screen still while a step waits for it to settle, served before the overlays.
inline constexpr int WAIT_PRIORITY = -101;
// Of the mask over a scripted battle, served before the battle's lists.
inline constexpr int BATTLE_PRIORITY = -2;
// The glow's brightest alpha in the dim kind of highlight; the other kind goes to 100.
inline constexpr int DIM_ALPHA = 80;

// Sends the completion with the spinner; the guide model hears the reply.
void Complete(int32_t guideId);
// The one-way note of a step of the opening.
void LogAction(message::playeractdef action);

// Runs the current screen's callback of that name as its button would; a screen without it does nothing, gives false
// and is a slip.
bool CallOnScreen(std::string_view callback, int tag = 0);

// What the player would only see as a highlight beside its control or a tap that does nothing: an overlay taken away
// before its highlight found the control that it follows, or a callback that the current screen lacks. The game goes
// on as before; each is logged, and kept for a test to fail on: this gives those kept so far, and forgets them.
void NoteSlip(std::string what);
std::vector<std::string> TakeGuideSlips();

// From a picture file, a frame's name or a sprite, which it takes from its parent. Its corner lies at `position`.
// Null for an unknown kind; dark until StartGlow unless `autoGlow`.
std::shared_ptr<GlowSprite> CreateGlowSprite(std::string_view kind, const std::variant<std::string, SpritePtr>& source,
                                             Point position, bool autoGlow = true);

// The layer claims and swallows every touch; one that ends on the shown target runs `callback`, as the player's act.
void EnableTouchSwallow(Layer& layer, const NodePtr& target, std::function<void()> callback);
// The same, but a touch that begins on the shown target runs `callback` (the player's act) and goes on to what lies
// below.
void EnableTouchCross(Layer& layer, const NodePtr& target, std::function<void()> callback);

// Bobs the pointer 10 units the way it points, and back, for ever.
void PointerAction(Node& pointer);

// Scrolls the list or the town of the current screen that holds the control, unless the control is whole in view
// already, so that it lies in the middle where it can: a highlight over it is then over something that the player
// sees whole.
void ScrollIntoView(std::string_view control);

// A full-screen layer that claims and swallows every touch at that priority and does nothing with it.
LayerPtr AddPlainMask(Node& parent, int priority, int z = OVERLAY_Z);

}  // namespace view::guide
