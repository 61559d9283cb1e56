// Remembers what was read from the content pack. The game reaches it through the functions of assets.h.
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/action/animation.h"
#include "platform/assets/content_folder.h"
#include "platform/assets/sheet.h"

namespace platform {

class AssetCache {
public:
    explicit AssetCache(const ContentFolder& content) : m_content(content) {}

    Picture FindPicture(std::string_view name);
    // As FindPicture, but notes an absent one.
    Picture LoadPicture(std::string_view name);
    bool LoadSheet(std::string_view path);
    AnimationPtr FindAnimation(std::string_view name);
    // Drops the pictures and animations that nothing uses. They stay findable, and are read again when asked for.
    void Purge();

    // The pictures, sheets and particle effects that were asked for and that the pack lacks.
    const std::set<std::string>& Missing() const { return m_missing; }
    void NoteMissing(std::string_view path);

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    TexturePtr FindTexture(std::string_view path);

    const ContentFolder& m_content;
    std::set<std::string, std::less<>> m_sheets;
    ByName<Sheet::Frame> m_frames;
    ByName<Sheet::Sequence> m_sequences;
    ByName<TexturePtr> m_textures;
    ByName<AnimationPtr> m_animations;
    std::set<std::string> m_missing;
};

}  // namespace platform
