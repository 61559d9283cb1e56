/*
 * Draws frames through an accelerated SDL renderer. Present clears the output and draws each quad
 * as two triangles, uploading a quad's raster the first time it is needed. The uploaded texture is
 * kept in the raster itself, so later frames find it there.
 */
#include <SDL.h>

#include <array>

#include "platform/host/presenter.h"

namespace platform {
namespace {

// SDL's own modes expect colours that are not premultiplied.
SDL_BlendMode BlendMode(Blend blend) {
    // The source counts in full because its colour is already multiplied by its alpha. A value of
    // 128 at alpha 128 over 100 gives about 178 normally, and 228 when additive, where what lies
    // below is not dimmed.
    const SDL_BlendFactor below = blend == Blend::Additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, below, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE, below,
                                      SDL_BLENDOPERATION_ADD);
}

class GpuPresenter : public Presenter {
public:
    explicit GpuPresenter(SDL_Renderer* renderer) : m_renderer(renderer, SDL_DestroyRenderer) {}

    // Not every SDL renderer takes a composed blend mode, and this call tells. It also leaves the
    // mode set on the renderer, where SDL_RenderGeometry finds it for quads that have no texture.
    bool CanBlend() { return SDL_SetRenderDrawBlendMode(m_renderer.get(), BlendMode(Blend::Normal)) == 0; }

    Viewport GetViewport() override {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(m_renderer.get(), &width, &height);
        return Viewport::Fit(width, height);
    }

    // The card paints the whole frame again in less time than it takes to tell what changed.
    void Present(const std::vector<Quad>& quads, const std::vector<PixelBox>* /*changed*/) override {
        SDL_RenderSetClipRect(m_renderer.get(), nullptr);
        SDL_SetRenderDrawColor(m_renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(m_renderer.get());
        for (const Quad& quad : quads) Draw(quad);
        SDL_RenderPresent(m_renderer.get());
    }

private:
    SDL_Texture* Upload(Raster& raster) {
        // While the raster holds an upload, its image is not read again, so pixels changed later
        // would not reach the screen.
        if (!raster.upload) {
            const Image& image = raster.image;
            SDL_Texture* texture = SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                                     SDL_TEXTUREACCESS_STATIC, image.Width(), image.Height());
            if (!texture) return nullptr;
            SDL_UpdateTexture(texture, nullptr, image.Row(0), image.Width() * 4);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            raster.upload = std::shared_ptr<SDL_Texture>(texture, SDL_DestroyTexture);
        }
        return static_cast<SDL_Texture*>(raster.upload.get());
    }

    void Draw(const Quad& quad) {
        const auto& [source, transform, clip, color, blend, opaque] = quad.placement;
        SDL_Texture* texture = quad.raster ? Upload(*quad.raster) : nullptr;
        // A failed upload skips the quad; drawn without its texture, it would show as a block of
        // plain colour.
        if (quad.raster && !texture) return;
        if (texture) SDL_SetTextureBlendMode(texture, BlendMode(blend));
        const SDL_Rect clipRect{clip.left, clip.top, clip.Width(), clip.Height()};
        SDL_RenderSetClipRect(m_renderer.get(), &clipRect);

        // The vertex colour has to be premultiplied like the pixels it tints: 200 at alpha 128
        // becomes about 100.
        const Color tint = Modulate(color, {color.a, color.a, color.a, 255});
        const PixelBox whole = quad.raster ? quad.raster->image.Box() : source;
        std::array<SDL_Vertex, 4> corners{};
        for (size_t i = 0; i < corners.size(); ++i) {
            // The low bit of the index picks left or right and the high bit top or bottom, so the
            // corners run top left, top right, bottom left, bottom right. The triangles below
            // share the diagonal between corners 1 and 2.
            const Point from{1.0 * (i % 2 ? source.right : source.left), 1.0 * (i / 2 ? source.bottom : source.top)};
            const Point to = transform.Apply(from);
            corners[i] = {{static_cast<float>(to.x), static_cast<float>(to.y)},
                          {tint.r, tint.g, tint.b, tint.a},
                          {static_cast<float>(from.x / whole.right), static_cast<float>(from.y / whole.bottom)}};
        }
        constexpr std::array kTriangles{0, 1, 2, 2, 1, 3};
        SDL_RenderGeometry(m_renderer.get(), texture, corners.data(), corners.size(), kTriangles.data(),
                           kTriangles.size());
    }

    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> m_renderer;
};

}  // namespace

std::unique_ptr<Presenter> MakeGpuPresenter(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return nullptr;
    auto presenter = std::make_unique<GpuPresenter>(renderer);
    // The presenter owns the renderer by now, so returning null destroys it and leaves the window
    // free for another presenter.
    if (!presenter->CanBlend()) return nullptr;
    return presenter;
}

}  // namespace platform
