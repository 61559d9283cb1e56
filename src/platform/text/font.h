// One face of a font file: it measures characters at any size and draws them at a pixel size. Any thread may use it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace platform {

// How much ink covers each pixel, rows from the top.
struct InkMask {
    InkMask() = default;
    InkMask(int width, int height) : m_width(width), m_height(height), m_ink(static_cast<size_t>(width) * height) {}

    uint8_t* Row(int y) { return m_ink.data() + static_cast<size_t>(y) * m_width; }
    const uint8_t* Row(int y) const { return m_ink.data() + static_cast<size_t>(y) * m_width; }

    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_ink;
};

struct Glyph {
    InkMask m_mask;
    // From the pen on the baseline to the mask's top-left pixel, y down.
    int m_left = 0;
    int m_top = 0;
};

class Font {
public:
    // Raises a script error that names the file when it is no font.
    explicit Font(const std::filesystem::path& file, int faceIndex = 0);
    ~Font();

    // In multiples of the type size, so that text breaks alike at every output scale.
    double Advance(char32_t character);

    // Valid until the next call, which another thread cannot make while this one holds the lock.
    const Glyph& Draw(char32_t character, int pixelSize);
    // Held across the use of the glyphs that Draw gives; each call takes it too.
    std::unique_lock<std::recursive_mutex> Lock() { return std::unique_lock(m_mutex); }

private:
    struct Face;

    std::recursive_mutex m_mutex;
    std::unique_ptr<Face> m_face;
    std::unordered_map<char32_t, double> m_advances;
    std::map<std::pair<int, char32_t>, Glyph> m_glyphs;
};

}  // namespace platform
