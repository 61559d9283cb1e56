/*
 * Turns the chapter XML into the maps of a ChapterTemplates and answers lookups on them. Loading
 * goes from the outside in: a chapter row reads its cities, and a city row its stages. Star and
 * kill-reward rows are filed afterwards under city keys, with no check that such a city exists.
 * Stages point back at their city, so a city is built inside its map and has to stay there.
 */
#include "rules/chapter/chapter_templates.h"

#include <algorithm>

#include "base/xml.h"

namespace rules {
namespace {

using base::XmlNode;

// The whole struct is assigned, so a repeated index replaces the earlier stage together with its
// rewards.
void ReadStage(const XmlNode& row, CityTmpl& city) {
    const int32_t index = row.RequireInt("index");
    // `city` is already an element of a std::map, so its address outlasts later insertions and a
    // move of the whole map.
    StageTmpl& stage = city.m_tStages[index] = {
        .m_nIndex = index,
        .m_nID = MakeStageTag(city.Key(), index),
        .m_sName = row.Text("name"),
        .m_sDesc = row.Text("desc"),
        .m_nHeadID = row.Int("headid"),
        .m_nCredential = row.RequireInt("credential"),
        .m_nBattleImgID = row.Int("battleimg"),
        .m_nTerrain = city.m_nTerrain,
        .m_nHasLimit = row.RequireInt("hastimelimit"),
        .m_tCity = &city,
    };
    // One limited stage is enough to mark the whole city.
    if (stage.m_nHasLimit > 0) city.m_bTimesLimit = true;
    // Both halves of a reward are optional, so a reader has to test each before using it.
    for (const XmlNode& item : row.Children("item"))
        stage.m_tRewards.push_back({item.FindInt("tmplid"), item.FindInt("num")});
}

// Works on the map's own element instead of a local copy, because the stages store its address.
const CityTmpl& ReadCity(const XmlNode& row, CITY_TYPE type, ChapterTemplates& templates) {
    const int32_t id = row.RequireInt("id");
    // An activity city starts OPEN and every other type CLOSE.
    CityTmpl& city = templates.m_ChapterTmplMap[MakeCityKey(type, id)] = {
        .m_nID = id,
        .m_nType = type,
        .m_sName = row.Text("name"),
        .m_sFieldCCB = row.Text("fieldccbi"),
        .m_nLevelLimit = row.Int("limitlv"),
        .m_nTerrain = row.Int("field"),
        .m_sOpenCon = row.Text("opencon"),
        .m_sbgFramePath = row.Text("bgframepath"),
        .m_nbgImage = row.Text("bgimage"),
        .m_nProtrait = row.Int("bgportrait"),
        .m_nPos = row.Int("pos"),
        .m_nStatus = type == CITY_TYPE::ACTIVITY ? CITY_STATUS::OPEN : CITY_STATUS::CLOSE,
    };
    // Comes after the assignment above, since ReadStage takes the key and the terrain from the
    // city.
    for (const XmlNode& stage : row.Children("stage")) ReadStage(stage, city);
    for (const XmlNode& drop : row.Children("drop"))
        city.m_tDropTable.push_back({drop.Int("droptype"), drop.Int("dropid"), drop.Int("dropvalue")});
    // Any number shows the city, even 0.
    for (const XmlNode& activity : row.Children("activity"))
        city.m_bVisible = activity.FindNumber("visible").has_value();
    return city;
}

// A type outside the three below still gets its cities into m_ChapterTmplMap, but its chapter
// enters no list.
void ReadChapter(const XmlNode& row, ChapterTemplates& templates) {
    const auto type = static_cast<CITY_TYPE>(row.RequireInt("type"));
    ChapterTmpl chapter{.m_nID = row.RequireInt("id"), .m_sName = row.Text("name")};
    for (const XmlNode& cityRow : row.Children("city")) {
        const CityTmpl& city = ReadCity(cityRow, type, templates);
        chapter.m_tCityKeyMap.push_back(city.Key());
        // The right side of an assignment is evaluated first, so the lookup runs before [] can
        // insert a 0. Ids 5, 3 and 8 leave 5, then 3, then 3.
        templates.m_tFirstIdPerType[type] =
            std::min(city.m_nID, base::ValueOr(templates.m_tFirstIdPerType, type, city.m_nID));
    }
    if (type == CITY_TYPE::NORMAL) templates.m_tNormalList[chapter.m_nID] = chapter;
    if (type == CITY_TYPE::ELITE) templates.m_tEliteList[chapter.m_nID] = chapter;
    if (type == CITY_TYPE::ACTIVITY) templates.m_tActivityList[chapter.m_nID] = chapter;
}

// The rows of one city gather in one list; a repeated star replaces the earlier chest.
void ReadCityStar(const XmlNode& row, ChapterTemplates& templates) {
    const int32_t id = row.RequireInt("id");
    const int32_t star = row.RequireInt("star");
    CitystarList& list = templates.m_tCitystarList[MakeCityKey(static_cast<CITY_TYPE>(row.RequireInt("type")), id)];
    list.m_nId = id;
    list.m_tCitystar[star] = {star, row.Text("desc"), row.Int("itemid"), row.Int("amount")};
}

// The row carries the finished city key, unlike a star row, which gives type and id.
void ReadKillReward(const XmlNode& row, ChapterTemplates& templates) {
    const int32_t key = row.RequireInt("key");
    templates.m_tKillRewardTmplMap[key] = {
        .m_nCityKey = key,
        .m_nFirstItemId = row.Int("firstitemid"),
        .m_nFirstNum = row.Int("firstnum"),
        .m_nGodLikeItemId = row.Int("godlikeitemid"),
        .m_nGodLikeNum = row.Int("godlikenum"),
        .m_nGodLikeFinish = row.Int("godlikefinish"),
    };
}

}  // namespace

const StageTmpl* ChapterTemplates::GetStageTmpl(int32_t stageTag) const {
    const CityTmpl* city = GetCityTmpl(CityKeyOf(stageTag));
    return city ? base::Find(city->m_tStages, StageIndexOf(stageTag)) : nullptr;
}

// The empty list is static because the result is a reference that must outlive the call.
const ChapterTemplates::ChapterList& ChapterTemplates::GetChapters(CITY_TYPE type) const {
    static const ChapterList NONE;
    if (type == CITY_TYPE::NORMAL) return m_tNormalList;
    if (type == CITY_TYPE::ELITE) return m_tEliteList;
    return type == CITY_TYPE::ACTIVITY ? m_tActivityList : NONE;
}

// Searches the chapters in order of id, so the lowest page wins if two of them hold the city.
int32_t ChapterTemplates::GetPageByCityKey(int32_t cityKey) const {
    const CityTmpl* city = GetCityTmpl(cityKey);
    if (!city || city->m_nType == CITY_TYPE::ACTIVITY) return 0;
    for (const auto& [page, chapter] : GetChapters(city->m_nType))
        if (std::ranges::count(chapter.m_tCityKeyMap, cityKey) > 0) return page;
    return 0;
}

// Relies on keys without gaps: with 7, 8 and 10 loaded, 7 gives 8 but 8 gives 0. The limit is
// tested first because adding 1 to INT32_MAX would overflow.
int32_t ChapterTemplates::GetNextCityKey(int32_t cityKey) const {
    return cityKey < INT32_MAX && GetCityTmpl(cityKey + 1) ? cityKey + 1 : 0;
}

ChapterTemplates LoadChapterTemplates(const std::filesystem::path& contentDir) {
    ChapterTemplates templates;
    const XmlNode root = base::LoadXml(contentDir / "config/chapter.xml");
    for (const XmlNode& row : root.Children("chapter")) ReadChapter(row, templates);
    for (const XmlNode& row : root.Children("citystar")) ReadCityStar(row, templates);
    for (const XmlNode& row : root.Children("citykillreward")) ReadKillReward(row, templates);
    // The last row wins; without one, both levels stay 0.
    for (const XmlNode& row : root.Children("chapterconst")) {
        templates.m_nSecondTagLvl = row.Int("secondtaglvl");
        templates.m_nThirdTagLvl = row.Int("thirdtaglvl");
    }
    return templates;
}

}  // namespace rules
