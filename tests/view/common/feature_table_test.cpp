#include "view/common/feature_table.h"

#include "harness/at_home.h"
#include "harness/gated.h"

namespace view {
namespace {

using enum NOTIFY_TAG;

struct Entries : testing::Test {
    // The lineup is gated by a guide that a new player has not finished.
    test::GuidePack pack{R"(<guide id="1" opentag="16" opendesc="通关涿郡开启"/>)"};
    test::AtHome game{{.m_content = pack.Path(), .m_test = test::TUTORIAL}};
};

TEST_F(Entries, AShutEntryToastsAndOpensNothing) {
    const auto& openings = game.Record(LINEUP_MAINVIEW_OPEN);
    OpenEntry({.m_lock = GuideLock{MGR_TAG::LINEUP}, .m_openType = LINEUP_MAINVIEW_OPEN});
    game.Step(10);
    game.Expect("该系统尚未开启，敬请期待");
    EXPECT_TRUE(openings.empty());
    EXPECT_EQ(Views().GetReturnView(), nullptr);
}

TEST_F(Entries, AnOpenEntryPushesItsWayBackAndOpensItsTagWithWhatItPrepared) {
    // A tag that opens no screen, whose opening would deliver notifications of its own.
    const auto& openings = game.Record(CHAPTER_UPDATE_VCHAPTER);
    int prepared = 0;
    OpenEntry({.m_returnTo = BACKPACK_OPEN,
               .m_openType = CHAPTER_UPDATE_VCHAPTER,
               .m_prepare = [&]() -> std::optional<Params> {
                   return Params{++prepared, true};
               }},
              {7});
    const ReturnView& back = base::Require(Views().GetReturnView(), "way back");
    EXPECT_EQ(back.openType, BACKPACK_OPEN);
    EXPECT_EQ(back.params.FindInt(1), 7);
    EXPECT_TRUE(openings.empty());  // on the next frame
    game.Step(3);
    ASSERT_EQ(openings.size(), 1U);
    EXPECT_EQ(openings[0].FindInt(1), 1);
    EXPECT_TRUE(openings[0].Bool(2));
}

TEST_F(Entries, APreparationThatRefusesLeavesTheWayBackAlone) {
    const auto& openings = game.Record(ARENA_MAINVIEW_OPEN);
    OpenEntry({.m_openType = ARENA_MAINVIEW_OPEN, .m_prepare = [] { return std::optional<Params>{}; }});
    game.Step(3);
    EXPECT_TRUE(openings.empty());
    EXPECT_EQ(Views().GetReturnView(), nullptr);
}

TEST_F(Entries, ABadgeReadsTheLockAnew) {
    using Texts = std::optional<std::vector<std::string>>;
    const int level = FindModel<PlayerManager>().Level();
    const std::pair<EntryLock, Texts> cases[] = {
        {std::monostate{}, std::nullopt},
        {GuideLock{MGR_TAG::LINEUP}, std::vector<std::string>{"通关涿郡开启"}},
        {GuideLock{MGR_TAG::ARENA}, std::nullopt},  // no guide gates it
        {LevelLock{level}, std::nullopt},
        {LevelLock{level + 1}, std::vector{std::to_string(level + 1)}},
        {NeverOpen{}, std::vector<std::string>{"暂", "未", "开", "启"}},
    };
    for (const auto& [lock, texts] : cases) EXPECT_EQ(LockOf({.m_lock = lock}), texts);
}

TEST_F(Entries, ARowIsFoundByItsOwnerCallbackAndTag) {
    FeatureTable table;  // stands in for the game's own until it goes
    table.Add({.m_place = {"VA", "OnTap", 2}, .m_openType = MALL_MALL_OPEN});
    table.Add({.m_place = {"VA", "OnAny", std::nullopt}, .m_openType = MAIL_MAIN_OPEN});
    EXPECT_EQ(table.Find("VA", "OnTap", 2)->m_openType, MALL_MALL_OPEN);
    EXPECT_EQ(table.Find("VA", "OnAny", 9)->m_openType, MAIL_MAIN_OPEN);
    EXPECT_EQ(table.Find("VA", "OnTap", 3), nullptr);
    EXPECT_EQ(table.Find("VB", "OnTap", 2), nullptr);
}

// Two dots of the main screen, here with answers of the test's own, in a table without the game's rows.
TEST(RedDots, ARowFollowsItsQuestionOnItsOwnSignalsAndMayLeaveTheDotAlone) {
    test::AtHome game;
    const FeatureTable table;
    std::optional<bool> mail = true;
    bool rewards = false;
    Features().Add(RedDot{.m_owner = "VMainMenu", .m_outlet = "m_activity", .m_shows = [&] { return mail; }});
    Features().Add(RedDot{.m_owner = "VMainMenu",
                          .m_outlet = "m_rewardimg",
                          .m_shows = [&] { return std::optional{rewards}; },
                          .m_signals = {ACHIEVEMENT_RECEIVE}});
    Features().Add(RedDot{.m_owner = "VMainMenu", .m_outlet = "m_noSuchDot", .m_shows = [] { return true; }});
    game.Reopen();
    const Node& activityDot = game.Named("m_activity");
    const Node& rewardDot = game.Named("m_rewardimg");
    EXPECT_TRUE(activityDot.IsVisible());
    EXPECT_FALSE(rewardDot.IsVisible());

    mail = false;
    rewards = true;
    game.Open(MAIL_MAIN_REDDOT);
    EXPECT_FALSE(activityDot.IsVisible());
    EXPECT_FALSE(rewardDot.IsVisible());  // it does not hear the general signal
    game.Open(ACHIEVEMENT_RECEIVE);
    EXPECT_TRUE(rewardDot.IsVisible());

    mail.reset();
    game.Open(MAIL_MAIN_REDDOT);
    EXPECT_FALSE(activityDot.IsVisible());
    Features().Add(RedDot{.m_owner = "VMainMenu", .m_outlet = "m_activity", .m_shows = [] { return true; }});
    game.Open(MAIL_MAIN_REDDOT);
    EXPECT_FALSE(activityDot.IsVisible());  // a row added later waits for the next opening
}

// A building's dot shares the building's lock: shut, the dot stands as the layout has it and its question is not asked.
TEST(RedDots, ARowBehindAShutLockIsNotAsked) {
    test::AtHome game;
    const FeatureTable table;
    const int level = FindModel<PlayerManager>().Level();
    std::vector<std::string_view> asked;
    const auto shows = [&](std::string_view outlet) {
        return [&asked, outlet] {
            asked.push_back(outlet);
            return true;
        };
    };
    Features().Add(RedDot{
        .m_owner = "VMainMenu", .m_outlet = "m_activity", .m_lock = LevelLock{level + 1}, .m_shows = shows("shut")});
    Features().Add(RedDot{
        .m_owner = "VMainMenu", .m_outlet = "m_rewardimg", .m_lock = LevelLock{level}, .m_shows = shows("open")});
    game.Reopen();
    EXPECT_FALSE(game.Named("m_activity").IsVisible());
    EXPECT_TRUE(game.Named("m_rewardimg").IsVisible());
    game.Open(MAIL_MAIN_REDDOT);
    EXPECT_EQ(asked, (std::vector<std::string_view>{"open", "open"}));
}

}  // namespace
}  // namespace view
