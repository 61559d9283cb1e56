// A frame animation, and the action that plays it on a sprite.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/action/action.h"
#include "platform/graphics/texture.h"

namespace platform {

// The user data of one frame: named texts.
struct FrameData {
    std::map<std::string, std::string, std::less<>> values;

    bool Has(std::string_view key) const { return values.contains(key); }
    // An absent key reads as "", 0 and false.
    std::string Text(std::string_view key) const;
    int Int(std::string_view key) const;
    bool Bool(std::string_view key) const;
};

struct Animation {
    struct Frame {
        Picture picture;
        double duration = 0;
        FrameData data;
    };

    std::vector<Frame> frames;
    int loops = 1;
    // Whether the sprite gets its earlier picture back afterwards.
    bool restore = false;

    double Duration() const;
};

using AnimationPtr = std::shared_ptr<const Animation>;

// Shows the frames on a Sprite and posts their user data to its observers, those of skipped frames too. An absent
// animation does nothing.
Action Animate(AnimationPtr animation);

}  // namespace platform
