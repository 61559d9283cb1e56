/*
 * Fills the music map once from the config's "bgm" rows, where a repeated tag keeps its last row,
 * and plays the entry matching a screen's name.
 */
#include "view/core/sound_manager.h"

#include "base/lookup.h"
#include "model/core/context.h"

namespace view {

SoundManager::SoundManager() {
    const base::XmlNode map = model::LoadConfig("config/sound.xml");
    for (const base::XmlNode& row : map.Children("bgm")) m_tBGM[row.RequireText("tag")] = row.RequireText("music");
}

void SoundManager::PlayBGM(const std::string& screenName) const {
    if (const std::string* music = base::Find(m_tBGM, screenName)) model::GetAudio().PlayMusic(*music);
}

}  // namespace view
