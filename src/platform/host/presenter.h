// The two ways of getting a frame into a window.
#pragma once

#include <memory>

#include "platform/graphics/compose.h"

struct SDL_Window;

namespace platform {

class Presenter {
public:
    virtual ~Presenter() = default;
    // The design area within the window's pixels, which on a dense display outnumber its points.
    virtual Viewport GetViewport() = 0;
    // `changed`, when given, holds the boxes outside which the frame is the one presented last.
    virtual void Present(const std::vector<Quad>& quads, const std::vector<PixelBox>* changed) = 0;
};

// Null when the window cannot be drawn in that way.
std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window* window);
std::unique_ptr<Presenter> MakeGpuPresenter(SDL_Window* window);

}  // namespace platform
