/*
 * Moves three campaign replies between their maps or sets and the wire. Each is copied into a
 * vector whose elements can be written to, passed through the wire, and stored back under its
 * keys.
 */
#include "message/chapter.h"

namespace message {

void MsgAckChapterOpenInfo::Fields(Wire& wire) {
    std::vector<int32_t> keys(m_tCloseMap.begin(), m_tCloseMap.end());
    wire(keys);
    // Going back into a set merges repeated keys: 5, 5, 7 become 5 and 7.
    m_tCloseMap = {keys.begin(), keys.end()};
}

// A drop of type 0 is that type alone, and is left out.
void MsgAckChapterWipeOut::Fields(Wire& wire) {
    // A map's own keys are const and could not be read into, hence the pairs.
    std::vector<std::pair<int32_t, std::vector<rules::CityDrop>>> sweeps(m_dropItemList.begin(), m_dropItemList.end());
    wire.List(sweeps, int32_t{}, [&](auto& sweep) {
        wire(sweep.first);
        wire.List(sweep.second, int32_t{}, [&](rules::CityDrop& drop) {
            wire(drop.m_nType);
            if (drop.m_nType != 0) wire(drop.m_nId, drop.m_nValue);
        });
        std::erase_if(sweep.second, [](const rules::CityDrop& drop) { return drop.m_nType == 0; });
        m_dropItemList[sweep.first] = sweep.second;
    });
}

// So is an entry with the city key 0.
void MsgAckKillReward::Fields(Wire& wire) {
    std::vector<rules::ChpaterKillReward> entries;
    for (const auto& [key, entry] : killrewardmap) entries.push_back(entry);
    wire.List(entries, int8_t{}, [&](rules::ChpaterKillReward& entry) {
        wire(entry.m_nCityKey);
        // Returning here also skips the store below, which keeps key 0 out of the map.
        if (entry.m_nCityKey == 0) return;
        wire(entry.m_nFirstBlood, entry.m_nGodLike, entry.m_nFirstGet);
        killrewardmap[entry.m_nCityKey] = entry;
    });
}

}  // namespace message
