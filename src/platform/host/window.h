// The game's window: turns the desktop's events into the engine's input, and shows frames.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/host/presenter.h"

union SDL_Event;

namespace platform {

class Engine;
class Input;

class Window {
public:
    // Throws when there is no display.
    Window(const std::string& title, int width, int height);

    void PollEvents(Engine& engine);
    // Draws the commands, unless the window shows just that already.
    void Show(DrawList commands, RasterCache& rasters);
    // Until then it must be shown again, even if the scene is still: it was uncovered or resized, or its pictures
    // are still being painted.
    bool IsStale() const { return m_stale; }

private:
    struct Video {
        Video();
        ~Video();
    };

    void Handle(const SDL_Event& event, Engine& engine);
    void HandleWindowEvent(int kind, Engine& engine);
    void FollowTextFocus(const Input& input);
    // From design coordinates to the window's points, in which events come.
    Transform ToWindow() const;
    Point ToDesign(int x, int y) const;

    Video m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<Presenter> m_presenter;
    DrawList m_shown;
    Viewport m_viewport;
    std::optional<Rect> m_caret;
    bool m_stale = true;
    bool m_composing = false;
};

}  // namespace platform
