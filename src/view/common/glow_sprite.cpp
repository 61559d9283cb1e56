/*
 * Rebuilds a sprite as three layers, a black silhouette, a coloured glow and the source itself,
 * and pulses the glow's opacity.
 */
#include "view/common/glow_sprite.h"

#include "platform/scene/copies.h"

namespace view {

GlowSprite::GlowSprite(const SpritePtr& source, Color color) {
    const Size size = base::Require(source, "sprite to glow").ContentSize();
    // For 30 by 40 the diagonal is 50, so the two values passed on are 5 and 20.
    const double diagonal = std::hypot(size.width, size.height);
    sprGlow = InnerGlow(*source, color, 0.1 * diagonal, 0.4 * diagonal);
    sprGlow->SetAnchor({});
    sprGlow->SetOpacity(0);

    // Added onto its own black silhouette, the source looks as it did; the glow between them brightens it.
    SetPicture(InnerGlow(*source, kBlack, 0, 0)->GetPicture());
    source->SetBlend(Blend::Additive);
    source->SetAnchor({});
    source->SetPosition({});
    AddChild(sprGlow, 0, GLOW_SPR);
    AddChild(source, 0, ORIG_SPR);
}

void GlowSprite::StartGlow(double duration, int maxAlpha) {
    // One whole pulse takes twice the duration.
    RunGlow(RepeatForever(Sequence(FadeTo(duration, maxAlpha), FadeTo(duration, 0))));
}

void GlowSprite::StopGlow() {
    RunGlow(FadeTo(0.2, 0));
}

void GlowSprite::RunGlow(Action action) {
    // Ends the running fade first, so that a pulse and a fade-out do not work on the opacity
    // together.
    sprGlow->StopAction(GLOW_ACTION_TAG);
    sprGlow->Run(std::move(action), GLOW_ACTION_TAG);
}

}  // namespace view
