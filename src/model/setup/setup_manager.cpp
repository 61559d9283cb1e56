/*
 * Applies the stored sound switches at construction and loads the groups of name parts. Both the
 * constructor and later changes go through Switch, which keeps the stored value and the audio
 * volume in step. RandomLegionName then joins one random part from each of the leading groups.
 */
#include "model/setup/setup_manager.h"

#include "base/log.h"

namespace model {
namespace {

constexpr size_t NAME_PARTS = 3;

const char* KeyOf(Sound sound) {
    return sound == Sound::Music ? "music_volume" : "effects_volume";
}

}  // namespace

SetupManager::SetupManager() {
    const int64_t userTimes = GetDefaults().GetInt("user_times");
    base::Log("user_times=={}", userTimes);
    // With user_times at 0 the stored switches are not consulted, and Switch writes both as on.
    // Later starts read each switch and apply it again, because the audio has to be told in every
    // run.
    for (const Sound sound : {Sound::Music, Sound::Effects}) Switch(sound, userTimes == 0 || IsOn(sound));
    // Works as a flag rather than a count: once it is 1, it is not raised further.
    if (userTimes == 0) GetDefaults().SetInt("user_times", 1);

    const base::XmlNode config = LoadConfig("config/legion.xml");
    for (const base::XmlNode& group : config.Children("leginon")) {
        // The group is added before its parts are read, so one without names still keeps its place
        // and the later groups don't move up.
        auto& parts = m_Tleginon.emplace_back();
        for (const base::XmlNode& part : group.Children("leginonname")) {
            if (const std::string* name = part.Find("name")) parts.push_back(*name);
        }
    }
}

bool SetupManager::IsOn(Sound sound) {
    return GetDefaults().GetInt(KeyOf(sound)) != 0;
}

void SetupManager::Switch(Sound sound, bool isOn) {
    const int volume = isOn ? 1 : 0;
    GetDefaults().SetInt(KeyOf(sound), volume);
    sound == Sound::Music ? GetAudio().SetMusicVolume(volume) : GetAudio().SetEffectsVolume(volume);
}

std::string SetupManager::RandomLegionName() const {
    std::string name;
    // The smaller of the two counts keeps the index inside the list when the config has fewer than
    // three groups.
    for (size_t group = 0; group < std::min(NAME_PARTS, m_Tleginon.size()); ++group) {
        const auto& parts = m_Tleginon[group];
        // The last index is the upper bound of the draw; an empty group would make that -1, so it
        // is skipped.
        if (!parts.empty()) name += parts[GetRandom().Draw(0, std::ssize(parts) - 1)];
    }
    return name;
}

}  // namespace model
