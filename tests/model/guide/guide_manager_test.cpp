/*
 * Loads a small guide tree from a temporary pack and checks which steps start and which systems
 * are open. The manager goes down from the root: a completed guide opens its system and leads on
 * to its children, while an unfinished one is started and ends that branch. A status push sets the
 * completed guides at login, and confirmed completions carry the tree on from there. The pack must
 * be written before the game is created, and steps must be registered before the login.
 */
#include "model/guide/guide_manager.h"

#include "harness/game.h"
#include "model/guide/guide_base.h"
#include "support/temp_pack.h"

namespace model {
namespace {

using namespace message;
using testing::ElementsAre;

// Guide 1 leads to 32 and 2, guide 32 to 4 and 33, and guide 2 to 3. Guide 5 names 32 as its
// parent before 32 has been read and so is left out of the tree. Guide 4 names a step that is not
// registered, and the last guide has no id.
constexpr const char* GUIDES = R"(<guides>
    <guide id="1" script="root" opentag="15" opendesc="first"/>
    <guide id="5" preguide="32" script="orphan"/>
    <guide id="32" preguide="1" script="left" opentag="16"/>
    <guide id="4" preguide="32" script="no such step"/>
    <guide id="33" preguide="32" script="leaf"/>
    <guide id="2" preguide="1" script="right" opentag="15" opendesc="later"/>
    <guide id="3" preguide="2" script="below" opentag="43"/>
    <guide script="nameless" opentag="37"/></guides>)";

// Notes its name when started, so the order of the starts can be compared too.
struct NotedStep : GuideStepEntry {
    NotedStep(std::vector<std::string>& started, std::string name) : m_started(started), m_name(std::move(name)) {}
    void Start() override { m_started.push_back(m_name); }

    std::vector<std::string>& m_started;
    std::string m_name;
};

struct GuideTest : testing::Test {
    GuideManager& Begin(server::Profile profile = test::NEW, std::string_view file = GUIDES) {
        m_pack.LinkDefaultPack();
        m_pack.Write("config/guide.xml", file);
        m_game.emplace(launch::Options{.m_content = m_pack.Path(), .m_profile = profile, .m_test = test::TUTORIAL});
        return RegisterSteps();
    }

    GuideManager& RegisterSteps() {
        auto& guide = FindModel<GuideManager>();
        for (const char* step : {"root", "orphan", "left", "leaf", "right", "below"}) {
            guide.RegisterStep(step, std::make_shared<NotedStep>(m_started, step));
        }
        return guide;
    }

    // Declared before the game, so that it is destroyed after it and the files outlast their
    // reader. The game is optional because it can be created only once the pack is written.
    test::TempPack m_pack;
    std::optional<test::Game> m_game;
    std::vector<std::string> m_started;
};

TEST_F(GuideTest, OnlyTheFirstGoodPushUnlocksAndStartsWhatIsDue) {
    const GuideManager& guide = Begin();
    m_game->Refuse(MSG_TAG::GUIDE_STATUS, 0x103);
    m_game->Step(10);
    m_game->Expect("开小差");
    EXPECT_FALSE(guide.IsSystemOpen(MGR_TAG::RANGER));

    // Guides 1, 3 and 32.
    m_game->Receive(MsgAckGuideRequire{.m_tGuideStatus = {{1, 0x80000005}}});
    m_game->Receive(MsgAckGuideRequire{.m_tGuideStatus = {{1, 0xFFFFFFFF}}});
    m_game->Refuse(MSG_TAG::GUIDE_STATUS, 0x103);
    // Guide 32 is done, so its child "leaf" starts; guide 2 is not, so "right" starts itself. The
    // branch of 32 comes first, as in the file. The second push starts nothing more, though its
    // status is stored.
    EXPECT_THAT(m_started, ElementsAre("leaf", "right"));
    EXPECT_EQ(guide.m_tGuideStatus.at(1), 0xFFFFFFFF);
    // Tag 43 stays closed although guide 3 is marked as done, because its parent, guide 2, is not.
    // Tag 37 belongs to the guide without an id and -1 to none, so neither is locked.
    for (const auto& [tag, isOpen] : std::map<int, bool>{{15, true}, {16, true}, {43, false}, {37, true}, {-1, true}}) {
        EXPECT_EQ(guide.IsSystemOpen(MGR_TAG(tag)), isOpen) << tag;
    }
    // Two guides open this system, and the description of the later one in the file wins.
    EXPECT_EQ(guide.GetOpenDesc(MGR_TAG::RANGER), "later");
}

TEST_F(GuideTest, AConfirmedCompletionUnlocksStartsTheChildrenAndIsRemembered) {
    const GuideManager& guide = Begin();
    m_game->Login();
    const auto& unlocked = m_game->Record(NOTIFY_TAG::GUIDE_SYSTEM_OPEN);
    // No guide has the id 99: the server's refusal is shown, and nothing starts or opens for it.
    GuideBase::Complete(99);
    GuideBase::Complete(1);
    m_game->Step(10);
    m_game->Expect("没有这项引导");
    EXPECT_THAT(m_started, ElementsAre("root", "left", "right"));
    EXPECT_TRUE(guide.IsSystemOpen(MGR_TAG::RANGER));
    ASSERT_EQ(unlocked.size(), 1U);
    EXPECT_EQ(unlocked[0].Enum<MGR_TAG>(1), MGR_TAG::RANGER);

    m_started.clear();
    m_game->Restart();
    // The restarted game has a new manager that knows none of the steps. "root" does not start
    // again, since the server kept the completion of guide 1.
    RegisterSteps();
    m_game->Login();
    EXPECT_THAT(m_started, ElementsAre("left", "right"));
}

TEST_F(GuideTest, AVeteranHasCompletedEveryGuide) {
    const GuideManager& guide = Begin(test::VETERAN);
    m_game->Login();
    EXPECT_THAT(m_started, testing::IsEmpty());
    EXPECT_TRUE(guide.IsSystemOpen(MGR_TAG::DRAWRANGER));
}

TEST_F(GuideTest, AnUnreadableFileLeavesEverySystemOpen) {
    // The file breaks off before its first guide is closed. No lock is taken from the part that
    // was read, or a new player would find tag 15 shut with no guide to open it.
    const GuideManager& guide = Begin(test::NEW, R"(<guides><guide id="1" opentag="15")");
    m_game->Login();
    EXPECT_TRUE(guide.IsSystemOpen(MGR_TAG::RANGER));
}

}  // namespace
}  // namespace model
