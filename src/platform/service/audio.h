// Looping music and overlapping effects. A missing device or file only means silence.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class Mixer;

class Audio {
public:
    enum class Output { Device, Silent };
    using EffectId = int;  // never 0

    Audio(std::filesystem::path contentFolder, Output output);
    ~Audio();

    // Opens the device once the first frame is on screen, since that can take longer than the rest of start-up.
    void Poll();

    // Asking for the music that already plays lets it run on.
    void PlayMusic(const std::string& path);
    void StopMusic();
    EffectId PlayEffect(const std::string& path);
    void StopEffect(EffectId effect);

    // From 0 to 1. Muted music keeps running.
    void SetMusicVolume(double volume);
    void SetEffectsVolume(double volume);

    double MusicVolume() const { return m_musicVolume; }
    double EffectsVolume() const { return m_effectsVolume; }
    const std::string& Music() const { return m_music; }
    const std::string& LastEffect() const { return m_lastEffect; }

private:
    void StartMusic();
    void ApplyVolumes();

    std::filesystem::path m_contentFolder;
    int m_pollsUntilOpen;
    std::unique_ptr<Mixer> m_mixer;
    std::string m_music;
    std::string m_lastEffect;
    EffectId m_lastEffectId = 0;
    double m_musicVolume = 1;
    double m_effectsVolume = 1;
};

}  // namespace platform
