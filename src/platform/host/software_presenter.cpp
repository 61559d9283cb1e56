#include <SDL.h>

#include "platform/host/presenter.h"

namespace platform {
namespace {

class SoftwarePresenter : public Presenter {
public:
    explicit SoftwarePresenter(SDL_Window* window) : m_window(window) {}

    Viewport GetViewport() override {
        const SDL_Surface* surface = SDL_GetWindowSurface(m_window);
        return surface ? Viewport::Fit(surface->w, surface->h) : Viewport{};
    }

    void Present(const std::vector<Quad>& quads) override {
        SDL_Surface* surface = SDL_GetWindowSurface(m_window);
        if (!surface) return;
        if (m_frame.Width() != surface->w || m_frame.Height() != surface->h) m_frame = Image(surface->w, surface->h);
        PaintFrame(m_frame, quads);
        SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_XRGB8888, m_frame.Row(0), surface->w * 4,
                          surface->format->format, surface->pixels, surface->pitch);
        SDL_UpdateWindowSurface(m_window);
    }

private:
    SDL_Window* m_window;
    Image m_frame;
};

}  // namespace

std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window* window) {
    // Otherwise SDL loads GL, 90 MiB and 150 ms, only to copy the pixels.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_GetWindowSurface(window) ? std::make_unique<SoftwarePresenter>(window) : nullptr;
}

}  // namespace platform
