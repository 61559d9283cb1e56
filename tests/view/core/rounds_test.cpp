#include "message/combat.h"
#include "platform/graphics/texture.h"
#include "view/combat/shown_battle.h"

namespace view::combat {
namespace {

struct Alive {
    int nodes = Node::LiveCount();
    size_t listeners = common::NotifyDispatch::Instance().ListenerCount();
    int textures = platform::Texture::LiveCount();

    bool operator==(const Alive&) const = default;
};

void PrintTo(const Alive& alive, std::ostream* out) {
    *out << alive.nodes << " nodes, " << alive.listeners << " listeners, " << alive.textures << " textures";
}

// From the town to the campaign, a battle and its result, which leads back to the town. The test starts a short battle
// and shows its result and answers its report as the server would, so that a round takes a moment.
void PlayRound(ShownBattle& game) {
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
    PlayRound(game);
    const Alive first;
    for (int round = 2; round <= 200; ++round) {
        PlayRound(game);
        ASSERT_EQ(Alive(), first) << "after round " << round;
    }
}

}  // namespace
}  // namespace view::combat
