/*
 * Measures and draws single characters with SDL_ttf and caches both results. Advance measures at
 * one large size and returns a fraction of it, while Draw renders at the pixel size asked for.
 * Both share one TTF handle and switch its size as needed, so each takes the font's lock before it
 * touches the handle or a cache.
 */
#include "platform/text/font.h"

#include <SDL_ttf.h>

#include <utility>

#include "base/script_error.h"

namespace platform {
namespace {

constexpr int kMeasuringSize = 1000;
constexpr size_t kMaxKeptGlyphs = 4000;

InkMask AlphaOf(const SDL_Surface& surface) {
    InkMask mask(surface.w, surface.h);
    for (int y = 0; y < surface.h; ++y) {
        // The pitch counts bytes and may exceed the width, so rows are found by it, in steps of
        // four-byte pixels.
        const auto* pixels = static_cast<const uint32_t*>(surface.pixels) + y * surface.pitch / 4;
        std::transform(pixels, pixels + surface.w, mask.Row(y), [](uint32_t argb) { return argb >> 24; });
    }
    return mask;
}

}  // namespace

struct Font::Face {
    Face(const std::filesystem::path& file, int index) {
        if (TTF_Init() != 0) base::Raise("fonts cannot be read: {}", TTF_GetError());
        m_font = TTF_OpenFontIndex(file.c_str(), m_size, index);
        if (!m_font) {
            // The destructor doesn't run when a constructor throws, so TTF_Init is balanced here.
            TTF_Quit();
            base::Raise("{}: not a font", file.string());
        }
        TTF_SetFontHinting(m_font, TTF_HINTING_NONE);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        TTF_CloseFont(m_font);
        TTF_Quit();
    }

    TTF_Font* At(int size) {
        if (std::exchange(m_size, size) != size) TTF_SetFontSize(m_font, size);
        return m_font;
    }

    TTF_Font* m_font = nullptr;
    int m_size = kMeasuringSize;
};

Font::Font(const std::filesystem::path& file, int faceIndex) : m_face(std::make_unique<Face>(file, faceIndex)) {}

Font::~Font() = default;

double Font::Advance(char32_t character) {
    const auto lock = Lock();
    const auto [entry, isNew] = m_advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(m_face->At(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &advance);
        // An advance of 500 at size 1000 is kept as 0.5, which makes 11 at type size 22.
        entry->second = static_cast<double>(advance) / kMeasuringSize;
    }
    return entry->second;
}

const Glyph& Font::Draw(char32_t character, int pixelSize) {
    const auto lock = Lock();
    // Cleared before the lookup, never after it, so that the reference returned below stays valid
    // until a later call.
    if (m_glyphs.size() > kMaxKeptGlyphs) m_glyphs.clear();
    // A character that fails to render keeps its empty glyph, so it isn't tried again while the
    // cache lasts.
    const auto [entry, isNew] = m_glyphs.try_emplace({pixelSize, character});
    if (!isNew) return entry->second;

    TTF_Font* font = m_face->At(pixelSize);
    if (SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255})) {
        // The surface is a line's box, grown where the glyph sticks out of it.
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
        // With an ascent of 20, a glyph reaching 23 above the baseline gets a top of -23, and one
        // reaching 15 gets -20. A positive left bearing is already inside the surface, so only a
        // negative one moves the mask.
        entry->second = {AlphaOf(*surface), std::min(left, 0), -std::max(top, TTF_FontAscent(font))};
        SDL_FreeSurface(surface);
    }
    return entry->second;
}

}  // namespace platform
