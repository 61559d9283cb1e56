// A sheet file as it is written: named frames and animations that refer to pictures without loading them.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/action/animation.h"

namespace platform {

struct Sheet {
    struct Frame {
        std::string name;
        std::string picture;
        std::optional<Rect> rect;
    };
    struct Step {
        // A frame's name or a picture's path.
        std::string picture;
        double duration = 0;
        FrameData data;
    };
    struct Sequence {
        std::string name;
        std::vector<Step> steps;
        int loops = 1;
        bool restore = false;
    };

    std::vector<Frame> frames;
    std::vector<Sequence> animations;
};

// A malformed file is an error that names the file and the line.
Sheet ReadSheet(const std::filesystem::path& file);

}  // namespace platform
