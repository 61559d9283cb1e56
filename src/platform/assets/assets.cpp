#include "platform/assets/assets.h"

#include "base/script_error.h"
#include "platform/assets/asset_cache.h"
#include "platform/engine.h"

namespace platform {

Picture LoadPicture(std::string_view name) {
    return Engine::Current().Assets().LoadPicture(name);
}

bool PictureExists(std::string_view name) {
    return static_cast<bool>(Engine::Current().Assets().FindPicture(name));
}

bool LoadSheet(std::string_view path) {
    return Engine::Current().Assets().LoadSheet(path);
}

AnimationPtr FindAnimation(std::string_view name) {
    return Engine::Current().Assets().FindAnimation(name);
}

// A sheet is only a list of names, read in well under a millisecond, so no thread is needed to keep the frame short.
void AnsycLoadObject::AddAnimationsAsync(const base::Owner& owner, std::string path, std::function<void()> done) {
    Engine::Current().AnswerLater([life = owner.Handle(), path = std::move(path), done = std::move(done)] {
        base::Protected([&] { LoadSheet(path); });
        if (life.Alive() && done) done();
    });
}

}  // namespace platform
