#include "platform/service/link.h"

#include <SDL.h>

#include "base/log.h"

namespace platform {

bool OpenLink(const std::string& link) {
    if (!link.starts_with("http://") && !link.starts_with("https://")) {
        base::LogError("not a web link: {}", link);
        return false;
    }
    if (SDL_OpenURL(link.c_str()) == 0) return true;
    base::LogError("cannot open {}: {}", link, SDL_GetError());
    return false;
}

}  // namespace platform
