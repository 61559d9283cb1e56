// A sprite with an inner glow that can pulse, to show the player where to tap.
#pragma once

#include "view/core/prelude.h"

namespace view {

class GlowSprite : public Sprite {
public:
    static constexpr int ORIG_SPR = 1;
    static constexpr int GLOW_SPR = 2;
    static constexpr int GLOW_ACTION_TAG = 1234;

    // Takes `source` as a child. The glow is invisible until it is started.
    GlowSprite(const SpritePtr& source, Color color);
    // From a file or a frame's name.
    GlowSprite(std::string_view picture, Color color) : GlowSprite(std::make_shared<Sprite>(picture), color) {}

    void StartGlow(double duration, int maxAlpha);
    void StopGlow();

private:
    void RunGlow(Action action);

    SpritePtr sprGlow;
};

}  // namespace view
