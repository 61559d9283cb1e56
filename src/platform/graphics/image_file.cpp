#include "platform/graphics/image_file.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>

#include "base/file.h"
#include "base/script_error.h"
#include "platform/graphics/blit.h"
#include "platform/graphics/svg_bands.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Image ToImage(SDL_Surface* decoded, const fs::path& file) {
    const Surface loaded(decoded, SDL_FreeSurface);
    const Surface argb(loaded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr,
                       SDL_FreeSurface);
    if (!argb) base::Raise("{}: cannot read the picture: {}", file.string(), SDL_GetError());
    return Image::FromStraightAlpha(argb->w, argb->h, argb->pixels, argb->pitch);
}

// The numbers of an attribute of `tag`; none for a percentage.
std::vector<double> NumbersOf(const std::string& tag, const std::string& attribute) {
    const size_t at = tag.find(" " + attribute + "=\"");
    if (at == std::string::npos) return {};
    const size_t begin = at + attribute.size() + 3;
    std::string value = tag.substr(begin, tag.find('"', begin) - begin);
    if (value.ends_with('%')) return {};
    std::ranges::replace(value, ',', ' ');
    std::istringstream stream(value);
    std::vector<double> numbers;
    for (double number = 0; stream >> number;) numbers.push_back(number);
    return numbers;
}

// The root tag, on one line and with double quotes.
std::string RootTag(const std::string& text) {
    const size_t begin = std::min(text.find("<svg"), text.size());
    std::string tag = text.substr(begin, text.find('>', begin) - begin);
    std::ranges::replace_if(
        tag, [](char c) { return c == '\n' || c == '\t'; }, ' ');
    std::ranges::replace(tag, '\'', '"');
    return tag;
}

// The file up to the end of its root tag: a sheet names dozens of pictures, and reading each whole to learn its size
// would hold up the frame that loads it.
std::string SvgHead(const fs::path& file) {
    constexpr std::streamsize kChunk = 1024;
    std::ifstream stream(file, std::ios::binary);
    std::string head;
    for (std::string chunk(kChunk, '\0'); stream;) {
        stream.read(chunk.data(), kChunk);
        head.append(chunk.data(), static_cast<size_t>(stream.gcount()));
        const size_t root = head.find("<svg");
        if (root != std::string::npos && head.find('>', root) != std::string::npos) break;
    }
    return head;
}

Size SvgSize(const fs::path& file) {
    const std::string tag = RootTag(SvgHead(file));

    Size size;
    if (const auto box = NumbersOf(tag, "viewBox"); box.size() == 4) size = {box[2], box[3]};
    if (const auto width = NumbersOf(tag, "width"); !width.empty()) size.width = width[0];
    if (const auto height = NumbersOf(tag, "height"); !height.empty()) size.height = height[0];
    if (size.width <= 0 || size.height <= 0) base::Raise("{}: not an SVG with a width and a height", file.string());
    return size;
}

Image RasteriseText(const std::string& text, const fs::path& file, int width, int height) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), SDL_RWclose);
    if (!stream) base::Raise("{}: cannot read the picture", file.string());
    return ToImage(IMG_LoadSizedSVG_RW(stream.get(), width, height), file);
}

// A large picture takes a quarter of a second in one piece: its bands are painted side by side and joined. Each band
// begins on a whole row of pixels, so the joins do not show.
constexpr int kBandRows = 128;
constexpr int kMostBands = 4;
constexpr double kSlackRows = 2;

// Paints `area` of the picture, in units, in bands of rows when it is wide enough to be cut so.
Image RasteriseArea(const SvgBands& cut, const fs::path& file, const Rect& area, double scale) {
    // The reader takes one side and keeps the proportions; the longer side gives it the more exact scale.
    const bool wide = area.width >= area.height;
    const int width = PixelsFor(area.width, scale);
    const int height = PixelsFor(area.height, scale);
    const int bands = wide ? std::min(kMostBands, height / kBandRows) : 1;
    if (bands < 2) return RasteriseText(cut.Piece(area, 0), file, wide ? width : 0, wide ? 0 : height);

    const double unitsPerPixel = area.width / width;
    std::vector<std::future<Image>> parts;
    for (int band = 0; band < bands; ++band) {
        const int top = height * band / bands;
        const int rows = height * (band + 1) / bands - top;
        parts.push_back(std::async(std::launch::async, [&, top, rows] {
            // SDL frees the error text that it keeps for each thread only for threads that it started.
            const std::unique_ptr<void, void (*)(void*)> cleanUp(&parts, [](void*) { SDL_TLSCleanup(); });
            // Two rows of slack keep the edges that smoothing blurs across a join.
            const Rect rect{area.x, area.y + top * unitsPerPixel, area.width, rows * unitsPerPixel};
            return RasteriseText(cut.Piece(rect, kSlackRows * unitsPerPixel), file, width, rows);
        }));
    }
    Image joined(width, height);
    int row = 0;
    for (auto& part : parts) {
        const Image band = part.get();
        for (int y = 0; y < band.Height() && row < height; ++y, ++row)
            std::copy_n(band.Row(y), std::min(width, band.Width()), joined.Row(row));
    }
    return joined;
}

Image RasteriseSvg(const fs::path& file, Size size, double scale) {
    std::string text = base::ReadFile(file).value_or("");
    const bool wide = size.width >= size.height;
    if (!wide || PixelsFor(size.height, scale) < 2 * kBandRows)
        return RasteriseText(text, file, wide ? PixelsFor(size.width, scale) : 0,
                             wide ? 0 : PixelsFor(size.height, scale));
    const SvgBands cut(std::move(text), size);
    if (!cut.IsReadable()) return RasteriseText(cut.Text(), file, PixelsFor(size.width, scale), 0);
    return RasteriseArea(cut, file, {0, 0, size.width, size.height}, scale);
}

// The picture read and cut once, by the first of its tiles that is painted, on whichever thread that is.
class SharedCut {
public:
    SharedCut(fs::path file, Size size) : m_file(std::move(file)), m_size(size) {}

    const SvgBands& Get() {
        std::call_once(m_once, [this] { m_cut.emplace(base::ReadFile(m_file).value_or(""), m_size); });
        return *m_cut;
    }

private:
    fs::path m_file;
    Size m_size;
    std::once_flag m_once;
    std::optional<SvgBands> m_cut;
};

Image RasteriseTile(SharedCut& shared, const fs::path& file, Size size, const Rect& area, double scale) {
    const SvgBands& cut = shared.Get();
    if (cut.IsReadable()) return RasteriseArea(cut, file, area, scale);
    const Image whole = RasteriseText(cut.Text(), file, PixelsFor(size.width, scale), 0);
    const PixelBox box = RoundToPixels({area.x * scale, area.y * scale, area.width * scale, area.height * scale});
    return whole.Cropped(box.Within(whole.Box()));
}

// Tiles at least as wide as they are high, so that each is painted in bands; none for a picture that fits on the
// screen or is too narrow for two.
std::vector<Texture::Tile> TilesOf(const fs::path& file, Size size) {
    const int count = static_cast<int>(size.width / size.height);
    std::vector<Texture::Tile> tiles;
    if (size.width <= kDesignSize.width || count < 2) return tiles;
    const auto shared = std::make_shared<SharedCut>(file, size);
    for (int i = 0; i < count; ++i) {
        const double left = std::round(size.width * i / count);
        const double right = i + 1 < count ? std::round(size.width * (i + 1) / count) : size.width;
        const Rect area{left, 0, right - left, size.height};
        tiles.push_back(
            {.area = area,
             .texture = Texture::Make(
                 {area.width, area.height},
                 [shared, file, size, area](double scale) { return RasteriseTile(*shared, file, size, area, scale); },
                 Texture::Thread::Any)});
    }
    return tiles;
}

}  // namespace

TexturePtr ReadTexture(const fs::path& file) {
    if (file.extension() == ".svg") {
        const Size size = SvgSize(file);
        Texture::Painter painter = [file, size](double scale) { return RasteriseSvg(file, size, scale); };
        // Of a picture wider than the screen, only what is in view is painted.
        std::vector<Texture::Tile> tiles = TilesOf(file, size);
        if (!tiles.empty()) return Texture::Make(size, std::move(painter), std::move(tiles));
        return Texture::Make(size, std::move(painter), Texture::Thread::Any);
    }
    Image image = ToImage(IMG_Load(file.c_str()), file);
    const Size size{1.0 * image.Width(), 1.0 * image.Height()};
    // The image is never changed, so any thread may scale it; each painting shares it.
    return Texture::Make(
        size,
        [image = std::make_shared<const Image>(std::move(image))](double scale) {
            return image->Resized(PixelsFor(image->Width(), scale), PixelsFor(image->Height(), scale));
        },
        Texture::Thread::Any);
}

void WritePng(const Image& opaqueImage, const fs::path& file) {
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(opaqueImage.Row(0)), opaqueImage.Width(),
                                           opaqueImage.Height(), 32, opaqueImage.Width() * 4, SDL_PIXELFORMAT_XRGB8888),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        base::Raise("cannot write {}: {}", file.string(), SDL_GetError());
    }
}

}  // namespace platform
