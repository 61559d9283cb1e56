// What a player who can go no further would see: a spinner or a mask that never leaves, nothing to touch, a blank
// screen. Watched frame by frame over random play.
#pragma once

#include <memory>
#include <string>

#include "drive/game/headless_game.h"

namespace drive {

class DeadEnds {
public:
    explicit DeadEnds(HeadlessGame& game) : m_game(game) {}

    // After every frame, with whether a control could be touched; fails when a dead end has lasted a minute of game
    // time (a blank screen, ten seconds). `last` names the action that came before.
    void Watch(const std::string& last, bool canTouch);
    // After a tap or a drag, with the layers that claimed it as it began.
    void Touched();

private:
    [[noreturn]] void Fail(std::string_view what, const std::string& last) const;
    bool LooksBlank() const;

    HeadlessGame& m_game;
    int m_waitingFrames = 0;
    int m_untouchableFrames = 0;
    // The mask that alone has taken every touch since, and for how many frames.
    std::weak_ptr<platform::Layer> m_mask;
    int m_maskFrames = 0;
    int m_frames = 0;
    int m_blankFrames = 0;
};

}  // namespace drive
