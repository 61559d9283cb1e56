#include "message/combat.h"
#include "platform/engine.h"
#include "platform/graphics/texture.h"
#include "view/activity/title_node.h"
#include "view/combat/shown_battle.h"

namespace view::combat {
namespace {

// What a round may leave behind. Timers are the scheduler's; updates are the per-frame functions of nodes, such as
// countdowns; actions include the timers that run on nodes.
struct Alive {
    int nodes = Node::LiveCount();
    size_t listeners = common::NotifyDispatch::Instance().ListenerCount();
    size_t timers = platform::Engine::Current().Timers().LiveCount();
    int updates = Node::UpdateCount();
    int actions = platform::ActionRunner::LiveCount();
    int textures = platform::Texture::LiveCount();

    bool operator==(const Alive&) const = default;
};

void PrintTo(const Alive& alive, std::ostream* out) {
    *out << alive.nodes << " nodes, " << alive.listeners << " listeners, " << alive.timers << " timers, "
         << alive.updates << " updates, " << alive.actions << " actions, " << alive.textures << " textures";
}

// Plays the first round, then 199 more, each of which must leave as much alive as the first did, and each of which
// ends at home with no way back left.
void Play200Rounds(const std::function<void()>& round) {
    round();
    const Alive first;
    std::cout << "after the first round: " << testing::PrintToString(first) << '\n';
    for (int number = 2; number <= 200; ++number) {
        round();
        ASSERT_EQ(Alive(), first) << "after round " << number;
        ASSERT_EQ(Views().GetReturnView(), nullptr) << "after round " << number;
    }
    std::cout << "after the last round: " << testing::PrintToString(Alive()) << '\n';
}

// From the town to the campaign, a battle and its result, which leads back to the town. The test starts a short battle
// and shows its result and answers its report as the server would, so that a round takes a moment.
void PlayCampaignRound(ShownBattle& game) {
    game.Run("tap OnBattle\nwait VChapter\nstep 30");
    game.Begin(ShownBattle::Between({{5, 101}}, {{5, 532}}));
    game.PlayToTheEnd();
    game.Receive(message::MsgAckCombatEnd{});
    game.Run("wait OnClose\ntap OnClose\nwait VMainMenu\nstep 30");
}

TEST(Rounds, TwoHundredLeaveAsMuchAliveAsTheFirst) {
    ShownBattle game(test::VETERAN);
    game.Login();
    game.GoHome();
    game.HoldRequests();
    FindModel<CombatManager>().m_bAutoCombat = true;
    Play200Rounds([&] { PlayCampaignRound(game); });
}

// From the town to the arena, a challenge with its battle and result, and back to the arena and the town. The stand-in
// answers all but the challenge, whose reply, short battle and report the test plays, as in the campaign's rounds; so
// the stand-in counts no challenge, and none waits for a cooldown.
void PlayArenaRound(ShownBattle& game) {
    game.Run("tap m_building3\nwait VArenaMain\nwait OnTapEnemy:1\ntap OnTapEnemy:1\nwait m_btnChallenge");
    game.HoldRequests();
    game.Run("tap m_btnChallenge\nstep 2");
    game.Refuse(message::MSG_TAG::ARENA_CHALLENGE_TARGET, 0);
    game.Begin(ShownBattle::Between({{5, 101}}, {{5, 532}}, 0.1, rules::COMBAT_SOURCE::ARENA));
    game.PlayToTheEnd();
    game.Receive(message::MsgAckCombatEnd{});
    game.PassRequests();
    game.Run("wait OnClose\ntap OnClose\nwait VArenaMain\ntap m_btnBarReturn\nwait VMainMenu\nstep 30");
}

TEST(Rounds, TwoHundredOfTheArenaLeaveAsMuchAliveAsTheFirst) {
    ShownBattle game(test::VETERAN);
    game.Login();
    game.GoHome();
    FindModel<CombatManager>().m_bAutoCombat = true;
    Play200Rounds([&] { PlayArenaRound(game); });
}

// Taps the tabs of the activities screen on show one by one, as a player would, so that each builds its page.
void TapEachTab(test::Game& game) {
    std::vector<Point> tabs;
    CurScene().Visit([&](Node& node) {
        if (dynamic_cast<activity::VActivityTitleNode*>(&node))
            tabs.push_back(node.Find("m_btnMain")->WorldBox().Centre());
    });
    ASSERT_FALSE(tabs.empty());
    for (const Point tab : tabs) {
        game.Tap(tab);
        game.Step(30);
    }
}

// From the town to the activities, each of their pages, and back; then the same with the activity points.
void PlayActivitiesRound(test::Game& game) {
    game.Run("tap OnBtnTopClick:2\nwait VActivityMain\nstep 30");
    TapEachTab(game);
    game.Run("tap m_btnBarReturn\nwait VMainMenu\nstep 30\ntap m_building2\nwait VActivityPointsMain\nstep 30");
    TapEachTab(game);
    game.Run("tap m_btnBarReturn\nwait VMainMenu\nstep 30");
}

TEST(Rounds, TwoHundredOfTheActivitiesLeaveAsMuchAliveAsTheFirst) {
    test::Game game(test::VETERAN);
    game.Login();
    game.GoHome();
    Play200Rounds([&] { PlayActivitiesRound(game); });
}

}  // namespace
}  // namespace view::combat
