/*
 * Plays dialogues line by line and checks the speakers, the words and the callback at the end. The
 * fixture opens a dialogue from the pack or one written by the test, and counts in `ends` how
 * often the callback runs. Time passes only in steps, and the step counts rest on a fade, or the
 * turn to a speaker, being over within 21 steps. A talk line then types its words and waits for a
 * touch.
 */
#include "common/text.h"
#include "harness/game.h"
#include "view/core/view_manager.h"
#include "view/scenario/scenario_view.h"

namespace {

using namespace view;

class Scenario : public testing::Test {
protected:
    Scenario() { game.Login(); }

    void Open(int32_t id) {
        DispatchNotification(NOTIFY_TAG::SCENARIO_OPEN, id, [this] { ++ends; });
    }
    // Between 赵云 (1) and 关羽 (2).
    void Open(std::vector<ScenarioTmpl::Line> lines) {
        // Stored in the model under id 99, so the screen finds it by id like one of the pack's.
        // The keys "1" and "2" are what the lines name their speakers by.
        FindModel<ScenarioManager>().m_ScenarioTmpl[99] = {.characters = {{"1", {1, "赵云"}}, {"2", {2, "关羽"}}},
                                                           .lines = std::move(lines)};
        Open(99);
    }
    static Sprite& Speaker(int id) { return *CurScene().Find<Sprite>("speaker" + std::to_string(id)); }
    static std::string Words() { return test::Game::TextOf("m_labelWords"); }
    void Touch() { game.Run("tap 480 400"); }

    test::Game game;
    int ends = 0;
};

TEST_F(Scenario, SpeakersComeTalkAndWaitForTheTouch) {
    const std::string words = "一二三四五六七八九十，再说一遍ok";
    Open({{"1", "in", "left"}, {"2", "in", "right"}, {"2", "talk", "right", words}, {"1", "talk", "left", "好"}});
    // This touch falls into the first fade. The next one comes after 42 steps, when both fades are
    // over and the turn to 关羽 begins.
    Touch();
    game.Run("step 42");
    Touch();
    EXPECT_EQ(test::Game::TextOf("m_labelName"), "关羽");
    EXPECT_EQ(Words(), "") << "touches during fades and the turn to a speaker are ignored";

    game.Run("step 20");
    // Typing is under way but not finished, which the next touch needs: during typing a touch
    // completes the line instead of going on.
    EXPECT_THAT(strLength(Words()), testing::AllOf(testing::Gt(0), testing::Lt(10)));
    EXPECT_EQ(Speaker(1).Position(), (Point{240, 0}));
    EXPECT_EQ(Speaker(2).Position(), (Point{720, 0}));
    EXPECT_TRUE(Speaker(2).IsFlippedX());
    // The speaker who is silent is darkened and drawn at nine tenths of the size.
    EXPECT_EQ(Speaker(1).Tint(), (Color{50, 50, 50}));
    EXPECT_DOUBLE_EQ(Speaker(1).ScaleX(), 0.9);

    Touch();
    EXPECT_EQ(Words(), words);
    // Far longer than any typing takes, to show that a finished line waits for a touch and does
    // not move on alone.
    game.Run("step 120");
    Touch();
    EXPECT_EQ(Words(), words) << "until the next line's first character";
    game.Run("step 30\nexpect 好");
    EXPECT_EQ(Speaker(1).Tint(), (Color{255, 255, 255}));
    EXPECT_EQ(ends, 0);
    // One touch more than may be needed; the callback still runs once.
    Touch();
    Touch();
    EXPECT_EQ(ends, 1);
}

TEST_F(Scenario, RunsByItselfWithoutTalkAndSkipsFaultyLines) {
    // The three lines in the middle name an unknown character, an unknown action and no words.
    // They take no time: the fades in and out last 42 steps together, so the dialogue is still
    // running after 30 and over after 12 more.
    Open({{"1", "in", "left"},
          {"7", "in", "left"},
          {"1", "dance", "left"},
          {"1", "talk", "left"},
          {"1", "out", "left"}});
    game.Run("step 30");
    EXPECT_EQ(ends, 0);
    game.Run("step 12");
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Speaker(1).Opacity(), 0);
}

TEST_F(Scenario, AnUnknownDialogueCallsBackAtOnce) {
    Open(404);
    // Counted without a single step, so the callback ran within the dispatch.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(CurScreen<scenario::VScenario>());
}

TEST_F(Scenario, ThePacksDialoguesFitTheirBoxAndPlayOneAfterAnother) {
    // Serves as the callback of each dialogue and opens the next, with `ends` as its id: 1 to 4,
    // then the main menu on the fifth call. It refers to itself, so it must outlive the last
    // dialogue.
    std::function<void()> next = [&] {
        if (++ends <= 4) return AddNotification(NOTIFY_TAG::SCENARIO_OPEN, ends, next);
        DispatchNotification(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
    };
    next();
    for (int32_t id = 1; id <= 4; ++id) {
        for (const ScenarioTmpl::Line& line : FindModel<ScenarioManager>().m_ScenarioTmpl.at(id).lines) {
            // Gets past the line's fade or the turn to its speaker. For a talk line the first
            // touch then completes the words and the second goes on to the next line.
            game.Run("step 21");
            if (line.action != "talk") continue;
            EXPECT_LE(strLength(line.words), 37);
            Touch();
            EXPECT_EQ(Words(), line.words);
            Touch();
        }
    }
    game.Run("wait VMainMenu");
}

}  // namespace
