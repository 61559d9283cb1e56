/*
 * Checks the sweep limit of a stage and the way ChapterManager merges star, opening and reward
 * messages. The limit is the smaller of the tries left and the energy divided by the stage's cost.
 * Pushes update the cities and announce themselves, while refusals leave both alone.
 */
#include "model/chapter/chapter_manager.h"

#include "harness/game.h"

namespace {

using namespace message;
using namespace model;

constexpr int32_t ELITE_CITY = 0x265;
constexpr int32_t ELITE_STAGE = 0x26501;

TEST(ChapterManager, SweepsAreLimitedByTriesAndEnergy) {
    test::Game game;
    game.Login();
    auto& chapters = FindModel<ChapterManager>();
    // This is a copy, so changing the limit and the cost below does not touch the manager's
    // template. Its m_tCity still points to the manager's city.
    rules::StageTmpl stage = *chapters.GetStageTmpl(ELITE_STAGE);
    EXPECT_EQ(chapters.GetCityTmpl(ELITE_CITY)->m_nLastTimes, 9);

    // A new player has three tries a stage and 100 energy.
    const struct {
        int32_t used, hasLimit, cost, sweeps, cityTries;
    } cases[] = {{1, 1, 6, 2, 8}, {1, 1, 60, 1, 8}, {5, 1, 6, 0, 4}, {5, 0, 6, 16, 4}, {0, 0, 0, 99, 9}};
    for (const auto& [used, hasLimit, cost, sweeps, cityTries] : cases) {
        game.Receive(MsgAckChallengeTimes{.m_tChallengeTimes = {{ELITE_STAGE, used}}});
        stage.m_nHasLimit = hasLimit;
        stage.m_nCredential = cost;
        EXPECT_EQ(chapters.GetMaxChallengeTimes(&stage), sweeps);
        EXPECT_EQ(chapters.GetCityTmpl(ELITE_CITY)->m_nLastTimes, cityTries);
    }
    stage.m_nHasLimit = 1;
    stage.m_tCity = chapters.GetCityTmpl(0x101);
    EXPECT_EQ(chapters.GetMaxChallengeTimes(&stage), 0) << "a normal city allows no limited tries";
    EXPECT_EQ(chapters.GetMaxChallengeTimes(nullptr), 0);
}

TEST(ChapterManager, PushesMergeAndAnnounceButRefusalsOnlyToast) {
    test::Game game(test::VETERAN);
    game.Login();
    auto& chapters = FindModel<ChapterManager>();
    const auto& closings = game.Record(NOTIFY_TAG::CHAPTER_REFRESH_MAIN);
    const auto& chests = game.Record(NOTIFY_TAG::CHAPTER_GET_STARREWARD);
    EXPECT_EQ(chapters.GetOpenCities(rules::CITY_TYPE::NORMAL).back()->m_nID, 6);

    game.Receive(MsgAckChallengeStarInfo{.m_tStarInfo = {{0x104, {3, 2}}}});
    EXPECT_TRUE(chapters.GetStarInfo(0x104).IsClaimable());
    // The push names only 0x104, so the stars of 0x101 must still be there.
    EXPECT_EQ(chapters.GetStarInfo(0x101).m_nStar, 3);

    game.Receive(MsgAckChapterOpenInfo{.m_tCloseMap = {ELITE_CITY}});
    game.Receive(MsgAckGetStarReward{.m_preStar = 2, .m_dropList = {{1, 1001, 5}}});
    game.Refuse(MSG_TAG::CHAPTER_OPENINFO, 0x1801);
    game.Refuse(MSG_TAG::CHAPTER_GETSTARREWARD, 0x1806);
    game.Expect("没有可领取的星级奖励");
    EXPECT_FALSE(chapters.GetCityTmpl(ELITE_CITY)->m_bIsOpen);
    EXPECT_EQ(closings.size(), 1u);
    ASSERT_EQ(chests.size(), 1u);
    EXPECT_EQ(chests[0].Record<std::vector<rules::CityDrop>>(1)->at(0).m_nId, 1001);
    EXPECT_EQ(chests[0].Int(2), 2);
}

}  // namespace
