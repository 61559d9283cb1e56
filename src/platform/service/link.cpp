/*
 * Hands web links to a diverting function if one is set, and otherwise to SDL.
 */
#include "platform/service/link.h"

#include <SDL.h>

#include "base/log.h"

namespace platform {
namespace {

// A local static is built on first use, so it is ready however early DivertLinks is called.
std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}

}  // namespace

void DivertLinks(std::function<bool(const std::string& link)> opener) {
    Opener() = std::move(opener);
}

bool OpenLink(const std::string& link) {
    if (!link.starts_with("http://") && !link.starts_with("https://")) {
        base::LogError("not a web link: {}", link);
        return false;
    }
    // Comes after the scheme check, so a diverting function also gets web links only.
    if (Opener()) return Opener()(link);
    if (SDL_OpenURL(link.c_str()) == 0) return true;
    base::LogError("cannot open {}: {}", link, SDL_GetError());
    return false;
}

}  // namespace platform
