// The opening's scripted battle when the connection is lost as it begins: one question whether to reconnect, with
// nothing of the tutorial over it, and none once the connection is back, when the battle's prompt leads on.
#include "harness/at_home.h"
#include "model/connect/connect_manager.h"
#include "platform/control/node_query.h"
#include "view/guide/highlights.h"

namespace view::guide {
namespace {

using enum NOTIFY_TAG;

// The questions whether to reconnect that are on show.
std::vector<NodePtr> Questions() {
    return platform::FindInView(CurScene(), "m_btnReconnect");
}

// Whether anything of a guide is drawn after the node, and so over it.
bool IsUnderAGuide(const Node& node) {
    bool isPast = false;
    bool isCovered = false;
    CurScene().Visit([&](Node& drawn) {
        if (&drawn == &node) isPast = true;
        if (isPast && drawn.IsWithin(Overlays()) && &drawn != &Overlays() && drawn.IsShown()) isCovered = true;
    });
    return isCovered;
}

TEST(LostConnection, InTheOpeningsBattleAsksOnceAboveItsPromptAndThePromptLeadsOnOnceItIsBack) {
    test::AtHome game({.m_test = test::TUTORIAL});
    game.WaitUntil(
        [&] {
            game.Tap({480, 320});
            return game.Screen() == "VCombat";
        },
        "the opening's battle");
    game.Cut();
    const auto prompt = StepNamed("1_4");
    game.WaitUntil([&] { return prompt->Overlay() != nullptr; }, "the first prompt");
    game.Step(60);

    // The prompt's action log left on the lost connection, and reported the loss again.
    const std::vector<NodePtr> questions = Questions();
    ASSERT_EQ(questions.size(), 1U);
    EXPECT_FALSE(IsUnderAGuide(*questions.front()));

    const auto& answers = game.Record(VCOMBAT_SET_STRATEGY);
    game.Tap("m_btnReconnect");
    game.WaitUntil([] { return FindModel<ConnectManager>().IsConnected() && !test::Game::IsWaiting(); },
                   "the login after reconnecting");
    game.Step(30);
    EXPECT_TRUE(Questions().empty());
    game.ExpectNot("与服务器连接断开了");

    ASSERT_NE(prompt->Overlay(), nullptr);
    game.Tap("m_sprTouch");
    game.Step(2);
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers.back().Int(1), 5);
    game.WaitUntil([] { return StepNamed("1_6")->Overlay() != nullptr; }, "the second prompt");
}

}  // namespace
}  // namespace view::guide
