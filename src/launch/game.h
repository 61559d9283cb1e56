// The client joined to the stand-in that it talks to, unless the options name another web centre.
#pragma once

#include <functional>
#include <memory>

#include "launch/options.h"

namespace app {
class Application;
}

namespace server {
class StandIn;
}

namespace launch {

// What a headless run puts in place of the real world.
struct Stepping {
    std::function<int64_t()> m_now;
    std::function<void(const std::string& trace)> m_onScriptError;
};

class Game {
public:
    // In a window and in real time, unless it is stepped.
    explicit Game(const Options& options, const std::optional<Stepping>& stepping = std::nullopt);
    ~Game();

    // Until the window is closed.
    void Run();
    // One headless frame, which ends when all that was sent either way has been read.
    void Step();
    // The wall time that headless frames have spent on the stand-in's work, which in a window goes on beside the game.
    double SecondsServing() const { return m_secondsServing; }

    // Raises a script error when another web centre is used.
    server::StandIn& GetStandIn() const;

private:
    bool m_isSelfContained;
    double m_secondsServing = 0;
    std::unique_ptr<server::StandIn> m_standIn;
    std::unique_ptr<app::Application> m_application;
};

}  // namespace launch
