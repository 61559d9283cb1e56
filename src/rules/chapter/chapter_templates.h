// The campaign as config/chapter.xml lays it out: chapters of cities of stages, with their star chests.
#pragma once

#include <filesystem>
#include <string>

#include "base/lookup.h"
#include "rules/chapter/chapter_keys.h"
#include "rules/chapter/chapter_records.h"
#include "rules/player/vip_table.h"

namespace rules {

struct CityTmpl;

struct RewardTmpl {
    std::optional<int32_t> m_nItem;
    std::optional<int32_t> m_nItemValue;
};

struct StageTmpl {
    int32_t m_nIndex = 0;
    int32_t m_nID = 0;  // The stage tag.
    std::string m_sName;
    std::string m_sDesc;
    int32_t m_nHeadID = 0;
    int32_t m_nCredential = 0;  // The energy that a challenge or a sweep costs.
    int32_t m_nBattleImgID = 0;
    int32_t m_nTerrain = 0;
    int32_t m_nHasLimit = 0;  // Above 0: its tries are limited.
    std::vector<RewardTmpl> m_tRewards;
    const CityTmpl* m_tCity = nullptr;
};

struct CityTmpl {
    int32_t m_nID = 0;
    CITY_TYPE m_nType{};
    std::string m_sName;
    std::string m_sFieldCCB;
    int32_t m_nLevelLimit = 0;
    int32_t m_nTerrain = 0;
    std::string m_sOpenCon;
    std::string m_sbgFramePath;
    std::string m_nbgImage;
    int32_t m_nProtrait = 0;
    int32_t m_nPos = 0;
    bool m_bVisible = true;
    bool m_bTimesLimit = false;
    std::map<int32_t, StageTmpl> m_tStages;  // By index, from 1.
    std::vector<CityDrop> m_tDropTable;

    // These follow the player's progress.
    bool m_bIsOpen = true;  // False while the server lists the city as closed.
    int32_t m_nLastTimes = 0;
    CITY_STATUS m_nStatus = CITY_STATUS::CLOSE;

    int32_t Key() const { return MakeCityKey(m_nType, m_nID); }
    int32_t StageCount() const { return static_cast<int32_t>(m_tStages.size()); }
};

// One page of the city-select popup.
struct ChapterTmpl {
    int32_t m_nID = 0;
    std::string m_sName;
    std::vector<int32_t> m_tCityKeyMap;
};

struct CitystarTmpl {
    int32_t m_nStar = 0;
    std::string m_sDesc;
    int32_t m_nItemId = 0;
    int32_t m_nRewardNum = 0;
};

struct CitystarList {
    int32_t m_nId = 0;                            // The city's id, not its key.
    std::map<int32_t, CitystarTmpl> m_tCitystar;  // By star.
};

struct ChapterKillRewardTmpl {
    int32_t m_nCityKey = 0;
    int32_t m_nFirstItemId = 0;
    int32_t m_nFirstNum = 0;
    int32_t m_nGodLikeItemId = 0;
    int32_t m_nGodLikeNum = 0;
    int32_t m_nGodLikeFinish = 0;
};

struct ChapterTemplates {
    using ChapterList = std::map<int32_t, ChapterTmpl>;  // By chapter id, from 1.

    ChapterTemplates() = default;
    // Never copied, because stages point at their cities.
    ChapterTemplates(ChapterTemplates&&) = default;

    const CityTmpl* GetCityTmpl(int32_t cityKey) const { return base::Find(m_ChapterTmplMap, cityKey); }
    const StageTmpl* GetStageTmpl(int32_t stageTag) const;
    // Empty for a type that has no list.
    const ChapterList& GetChapters(CITY_TYPE type) const;
    // 0 for an activity city, and for one that no chapter holds.
    int32_t GetPageByCityKey(int32_t cityKey) const;
    // 0 after the last city of a type.
    int32_t GetNextCityKey(int32_t cityKey) const;

    std::map<int32_t, CityTmpl> m_ChapterTmplMap;  // By city key, like the other maps of cities.
    ChapterList m_tNormalList;
    ChapterList m_tEliteList;
    ChapterList m_tActivityList;
    std::map<CITY_TYPE, int32_t> m_tFirstIdPerType;
    std::map<int32_t, CitystarList> m_tCitystarList;
    std::map<int32_t, ChapterKillRewardTmpl> m_tKillRewardTmplMap;
    int32_t m_nSecondTagLvl = 0;
    int32_t m_nThirdTagLvl = 0;
};

// What says how often a day a limited stage may be tried. A normal city has no such function, and so no tries.
constexpr VipFuncType TriesFunction(CITY_TYPE type) {
    if (type == CITY_TYPE::ELITE) return VipFuncType::ELITTIMES;
    return type == CITY_TYPE::ACTIVITY ? VipFuncType::ACTIVETIMES : VipFuncType{};
}

ChapterTemplates LoadChapterTemplates(const std::filesystem::path& contentDir);

}  // namespace rules
