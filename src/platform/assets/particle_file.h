// A particle file as it is written: one or more emitters. Times are seconds and angles degrees.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/graphics/color.h"

namespace platform {

struct EmitterStyle {
    // Each particle draws its own value between the two.
    struct Range {
        double low = 0;
        double high = 0;
    };

    std::string picture;
    Blend blend = Blend::Normal;
    int burst = 0;
    double rate = 0;
    double duration = 0;
    double warm = 0;
    Range life, x, y, radius, angle, speed, size, rotation, spin, sway;
    Point gravity;
    double drag = 0;
    bool align = false;
    bool trail = false;
    // Evenly spaced over a particle's life.
    std::vector<Color> colors;
    std::vector<double> alphas;
    std::vector<double> scales;
};

// A malformed file is an error that names the file and the line.
std::vector<EmitterStyle> ReadParticleFile(const std::filesystem::path& file);

}  // namespace platform
