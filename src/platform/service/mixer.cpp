/*
 * Plays one looping track and many overlapping effects through SDL_mixer. Open gives a mixer only
 * if the device opens, and the destructor undoes that opening. Effects are loaded on first use and
 * kept until the mixer goes, while the music is replaced each time. A table notes which effect id
 * last started on each channel, so that StopEffect can find it.
 */
#include "platform/service/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <map>

#include "base/log.h"

namespace platform {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 2048;

// Without a sound card, the system's audio libraries fill the console with complaints of their own.
class MutedStandardError {
public:
    MutedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStandardError() {
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }

private:
    // Member initializers run before the constructor's body, so this copies the real stream before
    // it is replaced.
    int m_saved = dup(STDERR_FILENO);
};

bool OpenDevice() {
    const MutedStandardError muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) == 0) return true;
    // Balances the initialization above, since no mixer will exist to do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// The stream is closed here because the library forgets to for some broken files.
Mix_Chunk* LoadEffect(const std::filesystem::path& file) {
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream) return nullptr;
    Mix_Chunk* effect = Mix_LoadWAV_RW(stream, SDL_FALSE);
    SDL_RWclose(stream);
    return effect;
}

void ReportUnplayable(const std::filesystem::path& file) {
    base::LogError("cannot play {}: {}", file.string(), Mix_GetError());
}

}  // namespace

struct Mixer::Sounds {
    struct Free {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
    };

    std::unique_ptr<Mix_Music, Free> m_music;
    std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, Free>> m_effects;
};

std::unique_ptr<Mixer> Mixer::Open() {
    if (OpenDevice()) return std::unique_ptr<Mixer>(new Mixer());
    base::LogError("no audio device: the game runs without sound");
    return nullptr;
}

Mixer::Mixer() : m_sounds(std::make_unique<Sounds>()) {
    // One channel for each slot of the table, so that a channel's number is also its index there.
    Mix_AllocateChannels(static_cast<int>(m_effectOnChannel.size()));
}

Mixer::~Mixer() {
    // Music and effects must be freed while the audio device is still open.
    m_sounds.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::LoopMusic(const std::filesystem::path& file) {
    // The new track is loaded before the old one is freed. The -1 below repeats it endlessly.
    m_sounds->m_music.reset(Mix_LoadMUS(file.c_str()));
    if (!m_sounds->m_music || Mix_PlayMusic(m_sounds->m_music.get(), -1) != 0) ReportUnplayable(file);
}

void Mixer::StopMusic() {
    // Freeing music that is playing also halts it.
    m_sounds->m_music.reset();
}

void Mixer::PlayEffect(const std::filesystem::path& file, int id) {
    const auto [entry, isNew] = m_sounds->m_effects.try_emplace(file);
    auto& effect = entry->second;
    // A file that failed keeps its null entry, so it is neither loaded nor reported again.
    if (isNew) {
        effect.reset(LoadEffect(file));
        if (!effect) ReportUnplayable(file);
    }
    // The -1 asks for any free channel. When all are busy the result is -1, and the effect is
    // dropped without touching the table.
    const int channel = effect ? Mix_PlayChannel(-1, effect.get(), 0) : -1;
    if (channel >= 0) m_effectOnChannel.at(static_cast<size_t>(channel)) = id;
}

void Mixer::StopEffect(int id) {
    for (size_t channel = 0; channel < m_effectOnChannel.size(); ++channel) {
        // Ids stay in the table after their effects end, and halting an idle channel does nothing.
        // A reused channel has a new id, so an old one cannot stop the newer effect.
        if (m_effectOnChannel[channel] == id) Mix_HaltChannel(static_cast<int>(channel));
    }
}

void Mixer::SetVolumes(double music, double effects) {
    // MIX_MAX_VOLUME is 128, so 0.5 becomes 64. The -1 below addresses all channels at once.
    Mix_VolumeMusic(static_cast<int>(music * MIX_MAX_VOLUME));
    Mix_Volume(-1, static_cast<int>(effects * MIX_MAX_VOLUME));
}

}  // namespace platform
