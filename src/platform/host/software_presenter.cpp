#include <SDL.h>

#include <vector>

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

    void Present(const std::vector<Quad>& quads, const std::vector<PixelBox>* changed) override {
        SDL_Surface* surface = SDL_GetWindowSurface(m_window);
        if (!surface) return;
        if (m_frame.Width() != surface->w || m_frame.Height() != surface->h || surface != m_surface) {
            m_frame = Image(surface->w, surface->h);
            m_surface = surface;
            changed = nullptr;
        }
        if (!changed) {
            PaintFrame(m_frame, quads);
            Copy(*surface, m_frame.Box());
            SDL_UpdateWindowSurface(m_window);
            return;
        }
        // Only what changed is painted and sent: a few leaves falling over a still town cost next to nothing.
        PaintFrame(m_frame, quads, *changed);
        std::vector<SDL_Rect> rects;
        for (const PixelBox& box : *changed) {
            const PixelBox area = box.Within(m_frame.Box());
            if (area.IsEmpty()) continue;
            Copy(*surface, area);
            rects.push_back({area.left, area.top, area.Width(), area.Height()});
        }
        if (!rects.empty()) SDL_UpdateWindowSurfaceRects(m_window, rects.data(), static_cast<int>(rects.size()));
    }

private:
    void Copy(SDL_Surface& surface, const PixelBox& area) const {
        SDL_ConvertPixels(area.Width(), area.Height(), SDL_PIXELFORMAT_XRGB8888, m_frame.Row(area.top) + area.left,
                          m_frame.Width() * 4, surface.format->format,
                          static_cast<uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(area.top) * surface.pitch +
                              static_cast<ptrdiff_t>(area.left) * surface.format->BytesPerPixel,
                          surface.pitch);
    }

    SDL_Window* m_window;
    // The surface that the frame was last copied to; a new one holds nothing yet.
    const SDL_Surface* m_surface = nullptr;
    Image m_frame;
};

}  // namespace

std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window* window) {
    // Otherwise SDL loads GL, 90 MiB and 150 ms, only to copy the pixels.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_GetWindowSurface(window) ? std::make_unique<SoftwarePresenter>(window) : nullptr;
}

}  // namespace platform
