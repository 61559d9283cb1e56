// The music map: which music starts when a screen opens.
#pragma once

#include <map>
#include <string>

namespace view {

class SoundManager {
public:
    // Reads "config/sound.xml".
    SoundManager();

    // A screen without an entry leaves the music playing.
    void PlayBGM(const std::string& screenName) const;

private:
    std::map<std::string, std::string> m_tBGM;
};

}  // namespace view
