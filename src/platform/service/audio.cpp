/*
 * Keeps the wanted music and volumes whether or not a mixer exists, and passes them on when there
 * is one. Calls made before Poll opens the device therefore take effect then, except for effects,
 * which are not played later.
 */
#include "platform/service/audio.h"

#include <algorithm>
#include <optional>

#include "base/log.h"
#include "platform/assets/content_folder.h"
#include "platform/service/mixer.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> FindSound(const fs::path& contentFolder, const std::string& path) {
    const ContentFolder pack(contentFolder);
    auto file = pack.Find(path);
    if (!file) file = pack.FindByStem(path, {".ogg", ".wav"});
    if (!file) base::Log("no sound {}", path);
    return file;
}

}  // namespace

Audio::Audio(fs::path contentFolder, Output output)
    : m_contentFolder(std::move(contentFolder)), m_pollsUntilOpen(output == Output::Device ? 2 : 0) {}

Audio::~Audio() = default;

void Audio::Poll() {
    // With a device, the first call counts 2 down to 1 and the second opens it. Afterwards, and
    // for silent output, the count stays 0, so a failed opening is not tried again.
    if (m_pollsUntilOpen == 0 || --m_pollsUntilOpen > 0) return;
    m_mixer = Mixer::Open();
    // Volumes come first, so that the music starts at the right loudness.
    ApplyVolumes();
    StartMusic();
}

void Audio::PlayMusic(const std::string& path) {
    if (path == m_music) return;
    m_music = path;
    StartMusic();
}

void Audio::StopMusic() {
    PlayMusic("");
}

Audio::EffectId Audio::PlayEffect(const std::string& path) {
    m_lastEffect = path;
    // Counted even when nothing can be heard, so the first id is 1 and callers get a fresh one
    // each time.
    ++m_lastEffectId;
    if (m_mixer) {
        if (const auto file = FindSound(m_contentFolder, path)) m_mixer->PlayEffect(*file, m_lastEffectId);
    }
    return m_lastEffectId;
}

void Audio::StopEffect(EffectId effect) {
    if (m_mixer) m_mixer->StopEffect(effect);
}

void Audio::SetMusicVolume(double volume) {
    m_musicVolume = std::clamp(volume, 0.0, 1.0);
    ApplyVolumes();
}

void Audio::SetEffectsVolume(double volume) {
    m_effectsVolume = std::clamp(volume, 0.0, 1.0);
    ApplyVolumes();
}

void Audio::StartMusic() {
    if (!m_mixer) return;
    // Stopping first means that a missing file leaves silence and not the previous track.
    m_mixer->StopMusic();
    if (m_music.empty()) return;
    if (const auto file = FindSound(m_contentFolder, m_music)) m_mixer->LoopMusic(*file);
}

void Audio::ApplyVolumes() {
    if (m_mixer) m_mixer->SetVolumes(m_musicVolume, m_effectsVolume);
}

}  // namespace platform
