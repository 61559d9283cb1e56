// The open sound device behind Audio.
#pragma once

#include <array>
#include <filesystem>
#include <memory>

namespace platform {

class Mixer {
public:
    // Null, after one line on the console, when there is no device.
    static std::unique_ptr<Mixer> Open();
    ~Mixer();

    void LoopMusic(const std::filesystem::path& file);
    void StopMusic();
    void PlayEffect(const std::filesystem::path& file, int id);
    void StopEffect(int id);
    void SetVolumes(double music, double effects);

private:
    struct Sounds;
    Mixer();

    std::unique_ptr<Sounds> m_sounds;
    std::array<int, 16> m_effectOnChannel{};
};

}  // namespace platform
