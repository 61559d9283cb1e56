#include "platform/graphics/image_file.h"

#include <SDL_image.h>

#include <algorithm>
#include <sstream>

#include "base/file.h"
#include "base/script_error.h"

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

Size SvgSize(const fs::path& file) {
    const std::string text = base::ReadFile(file).value_or("");
    const size_t begin = std::min(text.find("<svg"), text.size());
    std::string tag = text.substr(begin, text.find('>', begin) - begin);
    std::ranges::replace_if(
        tag, [](char c) { return c == '\n' || c == '\t'; }, ' ');
    std::ranges::replace(tag, '\'', '"');

    Size size;
    if (const auto box = NumbersOf(tag, "viewBox"); box.size() == 4) size = {box[2], box[3]};
    if (const auto width = NumbersOf(tag, "width"); !width.empty()) size.width = width[0];
    if (const auto height = NumbersOf(tag, "height"); !height.empty()) size.height = height[0];
    if (size.width <= 0 || size.height <= 0) base::Raise("{}: not an SVG with a width and a height", file.string());
    return size;
}

Image RasteriseSvg(const fs::path& file, Size size, double scale) {
    const std::string text = base::ReadFile(file).value_or("");
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), SDL_RWclose);
    if (!stream) base::Raise("{}: cannot read the picture", file.string());
    // The reader takes one side and keeps the proportions; the longer side gives it the more exact scale.
    const bool wide = size.width >= size.height;
    return ToImage(IMG_LoadSizedSVG_RW(stream.get(), wide ? PixelsFor(size.width, scale) : 0,
                                       wide ? 0 : PixelsFor(size.height, scale)),
                   file);
}

}  // namespace

TexturePtr ReadTexture(const fs::path& file) {
    if (file.extension() == ".svg") {
        const Size size = SvgSize(file);
        return Texture::Make(
            size, [file, size](double scale) { return RasteriseSvg(file, size, scale); }, Texture::Thread::Any);
    }
    Image image = ToImage(IMG_Load(file.c_str()), file);
    const Size size{1.0 * image.Width(), 1.0 * image.Height()};
    return Texture::Make(size, [image = std::move(image)](double scale) {
        return image.Resized(PixelsFor(image.Width(), scale), PixelsFor(image.Height(), scale));
    });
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
