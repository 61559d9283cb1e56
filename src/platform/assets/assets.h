// The content pack's pictures, sheets and animations, by the names that the game uses for them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/owner.h"
#include "platform/action/animation.h"

namespace platform {

// The frame of that name in a loaded sheet, or else the picture file of that stem. An absent one is false, and is
// noted in AssetCache::Missing; ask PictureExists first where absence is expected.
Picture LoadPicture(std::string_view name);
bool PictureExists(std::string_view name);

// Makes a sheet's frames and animations findable, for the rest of the run. False when the file is absent; a malformed
// one is an error.
bool LoadSheet(std::string_view path);
// Null when no loaded sheet has it.
AnimationPtr FindAnimation(std::string_view name);

struct AnsycLoadObject {
    // Loads the sheet on a later frame and then calls `done`, exactly once, also when it was loaded already or cannot
    // be loaded; unless `owner` is gone by then.
    static void AddAnimationsAsync(const base::Owner& owner, std::string path, std::function<void()> done);
};

}  // namespace platform
