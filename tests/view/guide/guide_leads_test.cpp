// Steps that wait for different screens and lead the player there from any other: started together, however a server
// starts them, one leads and the others wait for their own screens, so the player is never sent to and fro.
#include "drive/game/monkey.h"
#include "harness/at_home.h"
#include "model/core/context.h"
#include "platform/engine.h"
#include "rules/guide/guide_tree.h"
#include "server/features/campaign.h"
#include "server/stand_in.h"
#include "view/guide/highlights.h"
#include "view/guide/unasked.h"

namespace view::guide {
namespace {

using enum NOTIFY_TAG;

// Counts the screens that arrive within one frame; past a bound, the test fails and every step stops hearing, so
// that a frame that would never end ends.
class EndlessFrameWatch {
public:
    EndlessFrameWatch() {
        NotifyDispatch::Instance().AddNotifyListener(VIEW_CHANGE, m_owner, [this] { OnArrival(); });
    }
    int MostInAFrame() const { return m_most; }

private:
    static constexpr int kBound = 50;

    void OnArrival() {
        const uint64_t frame = platform::Engine::Current().Frame();
        m_inFrame = frame == m_frame ? m_inFrame + 1 : 1;
        m_frame = frame;
        m_most = std::max(m_most, m_inFrame);
        if (m_inFrame != kBound) return;
        ADD_FAILURE() << kBound << " screens arrived within one frame";
        const auto& guide = FindModel<model::GuideManager>();
        for (const std::string& name : guide.StepNames()) {
            if (const auto step = std::dynamic_pointer_cast<GuideStep>(guide.FindStep(name))) step->StopHearingAll();
        }
    }

    base::Owner m_owner;
    uint64_t m_frame = 0;
    int m_inFrame = 0;
    int m_most = 0;
};

// A new player's opening dialogue, a battle start, guide 1 completed unasked and another battle start: the first
// battle's guide leads home from the battle, where the opening's dialogue does not follow it, and its word is there
// to tap; the opening waits for the next time the player comes home.
TEST(GuideLeads, AnUnaskedFirstCompletionDuringTheOpeningLeavesThePlayerAtHomeWithTheNextGuide) {
    test::AtHome game({.m_test = test::TUTORIAL});
    game.KeepScriptErrors();
    game.WaitFor("VScenario");
    const EndlessFrameWatch watch;
    game.ReceiveBytes(ShortestBattleStart());
    game.Receive(Completed(1));
    game.ReceiveBytes(ShortestBattleStart());
    game.Step(30);

    EXPECT_LE(watch.MostInAFrame(), 2);
    EXPECT_EQ(game.Screen(), "VMainMenu");
    EXPECT_NE(StepNamed("2_1")->Overlay(), nullptr);
    EXPECT_TRUE(StepNamed("1_1")->IsWaiting());
    game.Run("tap m_sprTouch\nstep 30");
    ExpectOverTarget(game, "2_2");
}

// What lies over the scene besides the overlays of the steps.
size_t LooseOverlays() {
    const auto& guide = FindModel<model::GuideManager>();
    std::set<const Node*> steps;
    for (const std::string& name : guide.StepNames()) {
        if (const auto step = std::dynamic_pointer_cast<GuideStep>(guide.FindStep(name)); step && step->Overlay())
            steps.insert(step->Overlay().get());
    }
    return std::ranges::count_if(Overlays().Children(),
                                 [&](const NodePtr& node) { return !steps.contains(node.get()); });
}

// A new player's scripted battle, its first prompt up, cut short by a server: a battle start, a guide completed unasked
// and another battle start. The prompt and the battle's mask go with the battle, and the opening's last dialogue plays
// at the next arrival home, as after a restart.
TEST(GuideLeads, AScriptedBattleThatAServerCutsShortTakesItsPromptAwayAndTheOpeningGoesOn) {
    for (const int32_t id : {1, 10, 15}) {
        SCOPED_TRACE(id);
        test::AtHome game({.m_test = test::TUTORIAL});
        game.KeepScriptErrors();
        const auto prompt = StepNamed("1_4");
        game.WaitUntil(
            [&] {
                game.Tap({480, 320});
                return prompt->Overlay() != nullptr;
            },
            "the first prompt");
        game.Step(60);
        game.ReceiveBytes(ShortestBattleStart());
        game.Receive(Completed(id));
        game.ReceiveBytes(ShortestBattleStart());
        game.Step(60);

        EXPECT_EQ(prompt->Overlay(), nullptr);
        EXPECT_EQ(LooseOverlays(), 0U) << "the battle's mask";
        EXPECT_TRUE(StepNamed("1_8")->IsWaiting());
        // Once the guides that the server started are out of the way, the player's next arrival home plays it.
        const auto& guide = FindModel<model::GuideManager>();
        for (const std::string& name : guide.StepNames()) {
            const auto step = std::dynamic_pointer_cast<GuideStep>(guide.FindStep(name));
            if (!step || name == "1_8") continue;
            step->StopHearingAll();
            step->GiveUpOverlay();
        }
        game.Reopen();
        game.WaitFor("VScenario");
        EXPECT_FALSE(StepNamed("1_8")->IsWaiting());
    }
}

// A step that the gate keeps from leading by itself is not used up: the opening's last dialogue, started at home where
// another guide has just led the player, waits, and plays once the player comes home by hand.
TEST(GuideLeads, AStepKeptFromLeadingWaitsForItsScreenToComeAgain) {
    test::AtHome game;
    game.KeepScriptErrors();
    game.Open(LINEUP_MAINVIEW_OPEN);
    game.Step(30);
    GuideStep::StartStep("2_1");
    game.Open(LINEUP_MAINVIEW_OPEN);
    game.Step(30);
    ASSERT_EQ(game.Screen(), "VMainMenu") << "the first battle's guide led home";

    GuideStep::StartStep("1_8");
    game.Step(30);
    EXPECT_EQ(game.Screen(), "VMainMenu");
    EXPECT_TRUE(StepNamed("1_8")->IsWaiting());
    game.Run("tap m_sprTouch\nstep 30");
    // The first battle's guide out of the way, as once the player has followed it: its highlight, left by the home that
    // it lies over, would wait there again.
    StepNamed("2_2")->StopHearingAll();
    StepNamed("2_2")->RemoveOverlay();
    game.Open(LINEUP_MAINVIEW_OPEN);
    game.Step(30);
    game.Reopen();
    game.WaitFor("VScenario");
    EXPECT_FALSE(StepNamed("1_8")->IsWaiting());
}

// Every kind of player, on the screen where a server may find it: every guide of the table is completed unasked between
// two battle starts. Each screen that a step opens by itself follows one that no step brought, so no frame runs on
// for ever, and the game goes on where the player can play it.
TEST(GuideLeads, NoUnaskedCompletionOnAnyKindOfPlayerSendsThePlayerToAndFro) {
    const auto tutorial = [](std::vector<int32_t> done) {
        return launch::Options{.m_test = server::TestProfile{.m_guides = std::move(done)}};
    };
    const struct {
        const char* m_kind;
        launch::Options m_options;
        const char* m_screen;
    } players[] = {
        {"a new player in the opening dialogue", tutorial({}), "VScenario"},
        {"a new player at home with guides 1 to 7 done", tutorial({1, 2, 3, 4, 5, 17, 6, 18, 7}), "VMainMenu"},
        {"a new player with guides up to 15 done", tutorial({1, 2, 3, 4, 5, 17, 6, 18, 7, 8, 9, 10, 11, 12, 15}),
         "VMainMenu"},
        {"a veteran", {.m_profile = test::VETERAN}, "VMainMenu"},
    };
    for (const auto& player : players) {
        SCOPED_TRACE(player.m_kind);
        test::Game game(player.m_options);
        game.KeepScriptErrors();
        game.Login();
        game.GoHome();
        game.WaitFor(player.m_screen);
        const EndlessFrameWatch watch;
        for (const auto& entry : rules::LoadGuideTree(model::ContentDir()).m_tGuideMap) {
            const int32_t id = entry.first;
            SCOPED_TRACE(id);
            game.ReceiveBytes(ShortestBattleStart());
            game.Receive(Completed(id));
            game.ReceiveBytes(ShortestBattleStart());
            game.Step(30);
        }
        EXPECT_LE(watch.MostInAFrame(), 3);
        // A server that starts every guide at once leaves their overlays over one another, whose highlights may lose
        // their controls to each other's taps: what counts here is that the player is never stuck.
        TakeGuideSlips();
        EXPECT_NO_THROW(drive::PlayMonkey(game, 1, 600, drive::SLIPS::PASS));
    }
}

// Guide 18's child leads to the recruit screen from any other; guide 1's leads to the main menu (at once, inside the
// arrival that it leads from), and guide 10's to the main menu through the queue.
TEST(GuideLeads, TwoUnaskedCompletionsAndTwoBattleStartsLeaveThePlayerOnOneScreenWithItsGuide) {
    for (const auto& [second, leadsTo] : {std::pair{1, "2_1"}, std::pair{10, "11_1"}}) {
        SCOPED_TRACE(leadsTo);
        test::AtHome game({.m_profile = test::VETERAN});
        game.KeepScriptErrors();
        const EndlessFrameWatch watch;
        game.Receive(Completed(18));
        game.ReceiveBytes(ShortestBattleStart());
        game.Step(30);
        EXPECT_EQ(game.Screen(), "VDrawRanger");
        game.Receive(Completed(second));
        game.ReceiveBytes(ShortestBattleStart());
        game.Step(60);

        EXPECT_LE(watch.MostInAFrame(), 3);
        // The recruiting step, started first, led from the battle; the other waits for the main menu.
        EXPECT_EQ(game.Screen(), "VDrawRanger");
        EXPECT_TRUE(StepNamed(leadsTo)->IsWaiting());
        ExpectOverTarget(game, "7_2");
        // Its draw, its word and its way home: there the other step takes over.
        game.Run("lead m_btnDraw1\nstep 30\ntap 480 320\nwait VMainMenu");
        game.Step(30);
        EXPECT_NE(StepNamed(leadsTo)->Overlay(), nullptr);
        EXPECT_FALSE(StepNamed("7_2")->IsWaiting());
    }
}

// The same two steps, with the player going from screen to screen by hand: each arrival that neither waits for leads
// once, to the screen of the step that listened first.
TEST(GuideLeads, AScreenThatAStepWaitsForIsNotLeftForAnothersScreen) {
    test::AtHome game({.m_profile = test::VETERAN});
    game.KeepScriptErrors();
    const EndlessFrameWatch watch;
    game.Open(VCHAPTER_OPEN_WORLDMAP);
    game.Step(30);
    GuideStep::StartStep("11_1");
    GuideStep::StartStep("7_2");
    const auto& arrivals = game.Record(VIEW_CHANGE);
    game.Open(LINEUP_MAINVIEW_OPEN);
    game.Step(30);
    EXPECT_EQ(game.Screen(), "VMainMenu");
    EXPECT_NE(StepNamed("11_1")->Overlay(), nullptr);
    EXPECT_EQ(arrivals.size(), 2U) << "the lineup, then the main menu, and no recruit screen";
    EXPECT_LE(watch.MostInAFrame(), 2);
}

// Steps that wait for a screen by a road of their own count as waiting for it: the first battle's challenge waits for
// the first stage's board, and the first city's walk for any campaign screen, so neither is led off it.
TEST(GuideLeads, TheCampaignIsNotLeftWhileAStepWaitsThereForItsBoardOrItsWalk) {
    for (const auto& [waiting, shows] : {std::pair{"2_3", "2_3"}, std::pair{"4_1", "4_2"}}) {
        SCOPED_TRACE(waiting);
        // The first stage cleared, so that the first city's walk goes on and the next board offers a challenge.
        test::AtHome game(launch::Options{.m_test = server::TestProfile{.m_allGuides = true}});
        game.GetStandIn().EditPlayers([](server::Player& player) {
            auto& campaign = player.Get<server::Campaign>();
            campaign.Clear(*campaign.Templates().GetStageTmpl(0x10101));
        });
        game.Step(2);
        game.Open(LINEUP_MAINVIEW_OPEN);
        game.Step(30);
        GuideStep::StartStep(waiting);
        GuideStep::StartStep("11_1");
        game.Open(VCHAPTER_OPEN_WORLDMAP, {Param(0x10101), Param(true)});
        game.Step(90);
        EXPECT_EQ(game.Screen(), "VChapter");
        EXPECT_TRUE(StepNamed("11_1")->IsWaiting());
        EXPECT_NE(StepNamed(shows)->Overlay(), nullptr) << "the board's challenge";
    }
}

}  // namespace
}  // namespace view::guide
