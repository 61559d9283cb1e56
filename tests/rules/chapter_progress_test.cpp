/*
 * Builds chapter tables from short XML and checks how pushed stage tags turn into stage statuses,
 * lists of open cities and counts of cleared stages. A tag packs type, city and stage into one
 * number, and a city key is the same without the stage. Each campaign keeps state between calls to
 * Advance, so the order of the pushes matters. Road and OpenIds condense that state into values
 * that can be compared at a glance.
 */
#include "rules/chapter/chapter_progress.h"

#include <gmock/gmock.h>

#include "base/script_error.h"
#include "support/temp_pack.h"

namespace {

using namespace rules;
using testing::ElementsAre;

// Stages are numbered from 1; anything in `more` follows them inside the city, which lets a test
// add an odd stage or an activity row.
std::string City(int id, int stages, const std::string& more = "") {
    std::string xml = fmt::format("<city id='{}' field='2'>", id);
    for (int index = 1; index <= stages; ++index)
        xml += fmt::format("<stage index='{}' credential='6' hastimelimit='0'/>", index);
    return xml + more + "</city>";
}

std::string Chapter(int type, int id, const std::string& cities) {
    return fmt::format("<chapter type='{}' id='{}'>{}</chapter>", type, id, cities);
}

ChapterProgress Load(const std::string& rows) {
    const test::TempPack pack;
    pack.Write("config/chapter.xml", "<config>" + rows + "</config>");
    return ChapterProgress(LoadChapterTemplates(pack.Path()));
}

// The normal cities 1 to 4 have 2, 4, 2 and 1 stages over two pages. The activity cities are
// written as 2, 1, so that a list in the order 1, 2 shows sorting.
ChapterProgress SmallCampaign() {
    return Load(Chapter(1, 1, City(1, 2) + City(2, 4)) + Chapter(1, 2, City(3, 2) + City(4, 1)) +
                Chapter(2, 1, City(101, 1) + City(102, 1)) + Chapter(3, 1, City(2, 2) + City(1, 2)));
}

// A letter for each stage of the normal cities: Passed, Open or closed.
std::string Road(const ChapterProgress& campaign) {
    std::string road;
    // Relies on consecutive keys from 0x101 on; the walk ends at the first gap.
    for (const CityTmpl* city = campaign.GetCityTmpl(0x101); city; city = campaign.GetCityTmpl(city->Key() + 1)) {
        if (!road.empty()) road += ' ';
        // The status value picks the letter, so the string depends on the order of the enum: 1 is
        // closed, 2 open and 3 passed.
        for (const auto& [index, stage] : city->m_tStages)
            road += "?-OP"[static_cast<int>(campaign.GetStageStatus(stage.m_nID))];
    }
    return road;
}

std::vector<int32_t> OpenIds(const ChapterProgress& campaign, CITY_TYPE type) {
    std::vector<int32_t> ids;
    for (const CityTmpl* city : campaign.GetOpenCities(type)) ids.push_back(city->m_nID);
    return ids;
}

TEST(ChapterTemplates, KeysAndPages) {
    // One byte for each part: 1 * 65536 + 1 * 256 + 1 = 65793. In 0x26503 the middle byte 0x65 is
    // city 101.
    EXPECT_EQ(MakeStageTag(CITY_TYPE::NORMAL, 1, 1), 65793);
    EXPECT_EQ(GetIdFromTag("type", 0x26503), 2);
    EXPECT_EQ(GetIdFromTag("city", 0x26503), 101);
    EXPECT_EQ(GetIdFromTag("stage", 0x26503), 3);
    EXPECT_EQ(GetIdFromTag("city", std::nullopt), 0);

    const ChapterProgress campaign = SmallCampaign();
    EXPECT_EQ(campaign.GetStageTmpl(0x10204)->m_tCity, campaign.GetCityTmpl(0x102));
    EXPECT_EQ(campaign.GetStageTmpl(0x10204)->m_nTerrain, 2);
    EXPECT_EQ(campaign.GetPageByCityKey(0x103), 2);
    // Pages are the chapters of the normal cities; an activity city has none and gives 0.
    EXPECT_EQ(campaign.GetPageByCityKey(0x301), 0);
    EXPECT_EQ(campaign.GetNextCityKey(0x103), 0x104);
    EXPECT_EQ(campaign.GetNextCityKey(0x104), 0);
}

TEST(ChapterTemplates, VisibilityLimitsAndStars) {
    const std::string limited = "<stage index='2' credential='0' hastimelimit='1'><item tmplid='7'/></stage>";
    // An activity row hides its city unless it says visible='0', so city 1 is hidden, while city 2
    // and city 3, which has no such row, are listed.
    ChapterProgress campaign =
        Load(Chapter(3, 1, City(1, 1, "<activity/>") + City(2, 1, "<activity visible='0'/>") + City(3, 1, limited)) +
             Chapter(1, 1, City(6, 1) + City(5, 1, "<activity visible='no'/>")) +
             "<citystar type='2' id='9' star='1' itemid='3'/><citystar type='2' id='9' star='1' itemid='4'/>"
             "<citykillreward key='257' godlikenum='2' godlikefinish='30'/>");
    campaign.Advance({});
    EXPECT_THAT(OpenIds(campaign, CITY_TYPE::ACTIVITY), ElementsAre(2, 3));
    // Hidden from the list, yet open by status.
    EXPECT_EQ(campaign.GetCityStatus(0x301), CITY_STATUS::OPEN);
    EXPECT_THAT(OpenIds(campaign, CITY_TYPE::NORMAL), ElementsAre()) << "the invisible city still counts as the first";
    EXPECT_FALSE(campaign.GetCityTmpl(0x302)->m_bTimesLimit);
    // One limited stage is enough to mark the whole city.
    EXPECT_TRUE(campaign.GetCityTmpl(0x303)->m_bTimesLimit);
    EXPECT_FALSE(campaign.GetStageTmpl(0x30302)->m_tRewards.at(0).m_nItemValue);
    // The key joins type 2 and id 9 into 0x209, and the later row for the same star replaces the
    // earlier.
    EXPECT_EQ(campaign.m_tCitystarList.at(0x209).m_tCitystar.at(1).m_nItemId, 4);
    EXPECT_EQ(campaign.m_tKillRewardTmplMap.at(257).m_nGodLikeFinish, 30);

    // The lone stage lacks its credential, which is an error and not a default.
    EXPECT_THROW(Load(Chapter(1, 1, City(1, 0, "<stage index='1' hastimelimit='0'/>"))), base::ScriptError);
}

TEST(ChapterProgress, StatusesFollowThePushes) {
    // The road has one group per city, while `listed` holds the open list, and the two can
    // disagree: after 0x10301 and then 0x10101 city 3 is closed again but stays listed.
    const struct {
        std::vector<int32_t> pushes;  // 0 is a push without a position.
        std::string road;
        std::vector<int32_t> listed;
    } cases[] = {
        {{0}, "O- ---- -- -", {1}},
        {{0x10203}, "PP PPPO -- -", {1, 2}},
        {{0x10204}, "PP PPPP O- -", {1, 2, 3}},
        {{0x10401}, "PP PPPP PP P", {1, 2, 3, 4}},
        {{0, 0x10101}, "PO ---- -- -", {1}},
        {{0, 0x10102}, "PP O--- -- -", {1, 2}},
        {{0, 0x10102, 0x10102}, "PP O--- -- -", {1, 2}},
        {{0, 0x10301}, "PP ---- PO -", {1, 3}},
        {{0x10302, 0x10401}, "PP PPPP PP P", {1, 2, 3, 4}},
        {{0x10301, 0x10101}, "PP PPPP -- -", {1, 2, 3}},
        {{0, 0x10901}, "PP ---- -- -", {1}},
        // Only a push with a position looks at the lists again, and then at those of every type.
        {{0, 0x10204, 0x30101}, "PP PPPP -- -", {1, 2}},
        {{0, 0x10204, 0x26501}, "PP PPPP O- -", {1, 2, 3}},
    };
    for (const auto& [pushes, road, listed] : cases) {
        SCOPED_TRACE(fmt::format("{:x}", fmt::join(pushes, " ")));
        // A new campaign for each case, because pushes leave their mark on it.
        ChapterProgress campaign = SmallCampaign();
        for (const int32_t tag : pushes) campaign.Advance({tag});
        EXPECT_EQ(Road(campaign), road);
        EXPECT_EQ(OpenIds(campaign, CITY_TYPE::NORMAL), listed);
    }
}

TEST(ChapterProgress, CountsClearedStages) {
    ChapterProgress campaign = SmallCampaign();
    // The normal and the activity position travel in one push and are kept apart.
    campaign.Advance({0x10203, 0x30101});
    for (const auto& [key, cleared] :
         {std::pair{0x101, 2}, {0x102, 3}, {0x103, 0}, {0x265, 0}, {0x301, 1}, {0x777, 0}}) {
        EXPECT_EQ(campaign.GetMaxStage(key), cleared) << key;
        EXPECT_EQ(campaign.GetStageByCityKey(key), cleared) << key;
    }
    EXPECT_EQ(campaign.GetStageStatus(0x30101), STAGE_STATUS::PASS);
    EXPECT_EQ(campaign.GetStageStatus(0x30102), STAGE_STATUS::OPEN);

    campaign.Advance({0x30102});
    campaign.Advance({0x30101});
    // The two counts part ways here: the first remembers that the city was passed, the second
    // follows the latest push back to stage 1.
    EXPECT_EQ(campaign.GetMaxStage(0x301), 2) << "a passed city stays passed";
    EXPECT_EQ(campaign.GetStageByCityKey(0x301), 1);
}

TEST(ChapterProgress, ClosedActivityCitiesComeLast) {
    ChapterProgress campaign = SmallCampaign();
    // Closing moves a city behind the open ones but does not drop it, and reopening takes effect
    // without a further Advance.
    campaign.SetClosedCities({0x301});
    campaign.Advance({});
    EXPECT_THAT(OpenIds(campaign, CITY_TYPE::ACTIVITY), ElementsAre(2, 1));
    campaign.SetClosedCities({});
    EXPECT_THAT(OpenIds(campaign, CITY_TYPE::ACTIVITY), ElementsAre(1, 2));
}

}  // namespace
