/*
 * Finds pictures and animations by name, reading what it needs on first use and keeping it.
 * LoadSheet fills the tables of frames and sequences; FindPicture consults the frames before
 * trying a file, and FindAnimation builds its result from a sequence's steps. Purge empties only
 * what can be built again from those tables and the files.
 */
#include "platform/assets/asset_cache.h"

#include "base/log.h"
#include "platform/graphics/image_file.h"

namespace platform {

Picture AssetCache::FindPicture(std::string_view name) {
    const auto frame = m_frames.find(name);
    if (frame == m_frames.end()) return FindTexture(name);
    const Picture whole = FindTexture(frame->second.picture);
    return whole && frame->second.rect ? whole.Cut(*frame->second.rect) : whole;
}

Picture AssetCache::LoadPicture(std::string_view name) {
    Picture picture = FindPicture(name);
    if (!picture && !name.empty()) NoteMissing(name);
    return picture;
}

TexturePtr AssetCache::FindTexture(std::string_view path) {
    const std::string_view stem = StemOf(path);
    // Keyed by stem, so "a.png" and "a.jpg" share one entry.
    if (const auto cached = m_textures.find(stem); cached != m_textures.end()) return cached->second;
    const auto file = m_content.FindByStem(path, {".png", ".jpg", ".jpeg", ".svg"});
    // An absent file is not remembered, so the next request looks on the disk again.
    return file ? m_textures.emplace(stem, ReadTexture(*file)).first->second : nullptr;
}

bool AssetCache::LoadSheet(std::string_view path) {
    if (m_sheets.contains(StemOf(path))) return true;
    const auto file = m_content.FindByStem(path, {".xml"});
    if (!file) {
        NoteMissing(path);
        return false;
    }
    const Sheet sheet = ReadSheet(*file);
    for (const Sheet::Frame& frame : sheet.frames) m_frames[frame.name] = frame;
    for (const Sheet::Sequence& sequence : sheet.animations) {
        m_sequences[sequence.name] = sequence;
        // An animation built from an earlier sequence of this name would otherwise still be
        // returned.
        m_animations.erase(sequence.name);
    }
    // Marked only after the reading, so a sheet that raised an error is tried again next time.
    m_sheets.emplace(StemOf(path));
    return true;
}

AnimationPtr AssetCache::FindAnimation(std::string_view name) {
    if (const auto cached = m_animations.find(name); cached != m_animations.end()) return cached->second;
    const auto found = m_sequences.find(name);
    if (found == m_sequences.end()) return nullptr;

    Animation animation{.loops = found->second.loops, .restore = found->second.restore};
    for (const Sheet::Step& step : found->second.steps) {
        // A step whose picture is absent still takes its time, so the later ones keep their
        // timing.
        animation.frames.push_back({LoadPicture(step.picture), step.duration, step.data});
    }
    return m_animations.emplace(name, std::make_shared<const Animation>(std::move(animation))).first->second;
}

void AssetCache::Purge() {
    const auto unused = [](const auto& item) { return item.second.use_count() == 1; };
    // Animations go first, because their frames may be the last users of a texture.
    std::erase_if(m_animations, unused);
    std::erase_if(m_textures, unused);
}

void AssetCache::NoteMissing(std::string_view path) {
    if (m_missing.emplace(path).second) base::Log("The content pack has no {}", path);
}

}  // namespace platform
