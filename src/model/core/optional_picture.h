// Loading a picture that the pack need not have.
#pragma once

#include "platform/assets/assets.h"

namespace model {

// False when absent, and not noted as missing.
inline platform::Picture LoadIfPresent(const std::string& path) {
    return platform::PictureExists(path) ? platform::LoadPicture(path) : platform::Picture();
}

}  // namespace model
