// Picture files: SVG, PNG and JPEG in, PNG out. Failures are script errors that name the file.
#pragma once

#include <filesystem>

#include "platform/graphics/texture.h"

namespace platform {

// Of an SVG only the size is read now; it is rasterised when it is first shown.
TexturePtr ReadTexture(const std::filesystem::path& file);
void WritePng(const Image& opaqueImage, const std::filesystem::path& file);

}  // namespace platform
