// A guide that a server starts out of its order may lead into a system that its order would have opened first: the
// step lays no tip and leads nowhere until that system opens, and whatever the guides point at, a screen is on show.
#include "base/file.h"
#include "harness/at_home.h"
#include "rules/guide/guide_tree.h"
#include "view/guide/highlights.h"
#include "view/guide/unasked.h"

namespace view::guide {
namespace {

using enum NOTIFY_TAG;

constexpr std::string_view kShut = "该系统尚未开启，敬请期待";

// The scene's screen layer holds the current screen's layer, and shows it.
bool ScreenOnShow() {
    const NodePtr layer = Views().m_curLayer;
    const NodePtr root = CurScene().ChildByTag(ViewManager::SCROLL_TAG);
    return layer && root && layer->IsWithin(*root) && layer->IsShown();
}

// Follows the guides as a player who does nothing else would, for at most `moves` moves: taps each highlight, names
// the legion, reads each word and dialogue on, and where nothing points on for a while, comes home once; after every
// frame, a screen is on show.
void FollowTheGuides(test::AtHome& game, int moves) {
    constexpr int kSettleFrames = 30;
    constexpr int kPatienceFrames = 20 * 60;
    bool cameHome = false;
    for (int move = 0; move < moves; ++move) {
        for (int frame = 0;; ++frame) {
            game.Step();
            if (!ScreenOnShow()) {
                ADD_FAILURE() << "nothing is on show, " << game.Screen() << " being current, after " << move
                              << " moves";
                return;
            }
            if (frame < kSettleFrames) continue;
            if (const NodePtr highlight = game.Find("m_sprTouch")) {
                game.Tap(highlight->WorldBox().Centre());
            } else if (game.Find("m_btnName")) {
                game.Tap("m_btnName");
            } else if (game.Find("m_layerTouch") || game.Screen() == "VScenario") {
                game.Tap({480, 320});
            } else if (frame < kPatienceFrames) {
                continue;
            } else if (!cameHome) {
                game.Reopen();
                cameHome = true;
                break;
            } else {
                return;
            }
            cameHome = false;
            break;
        }
    }
}

std::vector<int32_t> EveryGuide() {
    std::vector<int32_t> ids;
    for (const auto& [id, guide] : rules::LoadGuideTree(base::DefaultContentDir()).m_tGuideMap) ids.push_back(id);
    return ids;
}

class UnaskedCompletionInTheOpening : public testing::TestWithParam<int32_t> {};

// A new player in the opening dialogue, as a server sends a battle start, the completion of a guide that nothing
// asked for and another battle start. Guide 10's starts the way to the recruiting hall, which guide 18 opens; whatever
// the guides then point at, for it and for every other guide, the player is never left before an empty scene.
TEST_P(UnaskedCompletionInTheOpening, NeverLeavesAnEmptySceneWhereverTheGuidesPoint) {
    test::AtHome game({.m_test = test::TUTORIAL});
    game.WaitFor("VScenario");
    game.ReceiveBytes(ShortestBattleStart());
    game.Receive(Completed(GetParam()));
    game.ReceiveBytes(ShortestBattleStart());
    FollowTheGuides(game, 60);
}

INSTANTIATE_TEST_SUITE_P(EveryGuide, UnaskedCompletionInTheOpening, testing::ValuesIn(EveryGuide()),
                         [](const auto& info) { return std::to_string(info.param); });

// A player through the first guides, for whom the recruiting hall and the arena are shut, meets a step that leads
// there: at the hall or the arena from the town, or to the hall from any other screen. Until the system opens the
// step lays no tip, leads nowhere and no refusal shows; once it opens, the next arrival home leads on into it.
TEST(ShutSystems, AStepThatLeadsIntoAShutSystemWaitsUntilItOpens) {
    const struct {
        const char* m_step;
        int32_t m_opener;        // the guide whose completion opens its system
        const char* m_building;  // where its tip lies, or nothing for a step that leads by itself
        const char* m_screen;
    } cases[] = {
        {"11_1", 18, "m_building1", "VDrawRanger"},
        {"11_2", 18, nullptr, "VDrawRanger"},
        {"14_1", 13, "m_building3", "VArenaMain"},
    };
    for (const auto& shut : cases) {
        SCOPED_TRACE(shut.m_step);
        test::AtHome game(
            launch::Options{.m_test = server::TestProfile{.m_guides = {1, 2, 3, 4, 5, 17, 6, 101, 102, 106, 107}}});
        const auto expectNothingLedOn = [&](std::string_view screen) {
            game.Step(60);
            EXPECT_EQ(game.Screen(), screen);
            EXPECT_TRUE(ScreenOnShow());
            EXPECT_EQ(StepNamed(shut.m_step)->Overlay(), nullptr);
            EXPECT_FALSE(game.Shows(kShut));
        };
        GuideStep::StartStep(shut.m_step);
        expectNothingLedOn("VMainMenu");
        game.Open(VCHAPTER_OPEN_WORLDMAP);
        expectNothingLedOn("VChapter");
        game.Reopen();
        expectNothingLedOn("VMainMenu");
        EXPECT_TRUE(StepNamed(shut.m_step)->IsWaiting());

        game.Receive(Completed(shut.m_opener));
        game.Step(30);
        game.Reopen();
        game.Step(60);
        if (shut.m_building) game.Lead(shut.m_building);
        game.WaitFor(shut.m_screen);
        EXPECT_FALSE(game.Shows(kShut));
        // The opener's own chain leads into the hall too: the step that waited lays its tip there all the same.
        if (!shut.m_building) {
            EXPECT_NE(StepNamed(shut.m_step)->Overlay(), nullptr);
        }
    }
}

}  // namespace
}  // namespace view::guide
