/*
 * Feeds a script to the driver of a staged engine and checks its answers, the frames it takes and
 * where it stops.
 */
#include "drive/script.h"

#include "platform/stage.h"

namespace drive {
namespace {

using ScriptTest = test::Stage;

TEST_F(ScriptTest, RunsUntilTheFirstCommandThatFails) {
    Show(R"(<layer><editbox name="m_box" at="200 100" size="300 40"/><label text="远方" at="2000 0"/>
              <button name="m_late" at="500 100" size="50"><animate visible="0: false; 2: true"/></button></layer>)");
    std::istringstream lines("# a remark\ntap 200 100\ntype 赵 云\nwait m_late\ntexts\nexpect 远方\ntexts\n");
    std::ostringstream answers;
    Script script(m_driver, answers);
    EXPECT_THAT([&] { script.Run(lines, "walk"); },
                testing::ThrowsMessage<Failure>(testing::StartsWith("walk:6: expect 远方: ")));
    EXPECT_EQ(answers.str(), "赵 云\n");
    // `wait` ends when the button appears after 2 seconds, at 60 frames each.
    EXPECT_EQ(m_engine.Frame(), 120);
    for (const char* line : {"jump", "tap m_none", "drag 1 2 3", "step many", "expect-not 云"}) {
        EXPECT_THROW(script.RunLine(line), Failure) << line;
    }
}

}  // namespace
}  // namespace drive
