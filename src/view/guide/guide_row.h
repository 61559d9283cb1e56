// A guide step as its chain's table gives it: what it waits for, what it lays over the screen, and what its tap does.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/notify_tag.h"

namespace view::guide {

class GuideStep;

// Where an overlay lies on its layer.
inline constexpr int OVERLAY_Z = 100;

enum class OVERLAY {
    NONE,       // no layout: the step acts as it triggers
    HIGHLIGHT,  // the glow that `m_sprTouch` becomes is the target, with the bobbing pointer
    PLAIN,      // `m_sprTouch` itself is the target, without a glow or a pointer
    NOTICE,     // a tap anywhere on `m_layerTouch` counts
};

enum class LAYER {
    SCENE,  // over all but the dialogs that stop play, outlasting the screen
    VIEW,   // as high, but going with the screen
};

struct GuideRow {
    std::string m_name;
    // The screen that it waits for; empty when it triggers as it starts, or on `m_hears`.
    std::string_view m_screen;
    // Whether a start on that screen triggers at once; otherwise only an arrival of it does.
    bool m_atOnce = true;
    // Whether a start elsewhere waits for it; otherwise the step ends there.
    bool m_waits = true;
    // Given the name of any other screen that arrives while it waits; nothing when empty.
    std::function<void(GuideStep&, std::string_view screen)> m_reroute;
    // A notification that triggers it, whatever is shown, in place of a screen.
    std::optional<common::NOTIFY_TAG> m_hears;
    OVERLAY m_overlay = OVERLAY::HIGHLIGHT;
    LAYER m_layer = LAYER::SCENE;
    int m_z = OVERLAY_Z;
    int m_alpha = 100;
    // What it does to the screen before it lays its overlay.
    std::function<void(GuideStep&)> m_prepare;
    // Its tap, after its listeners and its overlay are gone; for a step without an overlay, its trigger.
    std::function<void(GuideStep&)> m_tap;
    // Whether that trigger leads the player to another screen (a dialogue): it runs only once the gate lets it, and
    // the step waits for its screen again while kept back.
    bool m_leads = false;
    // The open tag of the screen that its tap, or its lead from any other screen, takes the player to, where every
    // way of the player's into that screen may still be shut (a system that a guide opens): while it is, the step lays
    // no tip and leads nowhere, and waits for its screen to arrive again.
    std::optional<common::NOTIFY_TAG> m_leadsInto;
};

}  // namespace view::guide
