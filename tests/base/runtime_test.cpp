/*
 * Checks four base facilities: seeded random draws, callbacks bound to an owner's life, script
 * errors routed to a handler, and atomic file writes. The tests share no fixture or state, so
 * their order does not matter. The last one forks a child process and kills it in the middle of
 * its work.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/file.h"
#include "base/owner.h"
#include "base/random.h"
#include "base/script_error.h"

namespace base {
namespace {

TEST(Random, DrawsTheServersNumbers) {
    Random random(1000);
    for (const int expected : {654, 206, 116, 611, 951}) EXPECT_EQ(random.Draw(1, 1000), expected);
    // A range of one value still uses up a draw, so the count below is 5 + 1.
    EXPECT_EQ(random.Draw(4, 4), 4);
    EXPECT_EQ(random.Draws(), 6);
}

TEST(Owner, GuardedCallsEndWithTheirOwner) {
    int sum = 0;
    auto owner = std::make_unique<Owner>();
    const std::function<void(int)> add = owner->Guard([&](int n) { sum += n; });
    add(1);
    // With the owner gone the callback does nothing: the sum stays 1 instead of reaching 11.
    owner.reset();
    add(10);
    EXPECT_EQ(sum, 1);
}

TEST(ScriptError, IsReportedOnceEvenWhenTheHandlerFails) {
    std::vector<std::string> heard;
    const ScriptErrorHandler handler([&](const ScriptError& error) {
        heard.emplace_back(error.what());
        Raise("the dialog is broken too");
    });
    EXPECT_FALSE(Protected([] { Raise("{}%", 100); }));
    EXPECT_FALSE(Protected([] { throw std::out_of_range("range"); }));
    EXPECT_THAT(heard, testing::ElementsAre("100%", "range"));
}

TEST(File, AWriterKilledAtAnyMomentLeavesAWholeFile) {
    const TempDir dir;
    const std::filesystem::path path = dir.Path() / "save";
    const std::string a(300'000, 'a');
    // Length and letter both differ, so a cut or mixed file equals neither text.
    const std::string b(200'000, 'b');
    WriteFileAtomically(path, a);
    for (int round = 1; round <= 20; ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            for (;;) {  // until it is killed
                WriteFileAtomically(path, b);
                WriteFileAtomically(path, a);
            }
        }
        ASSERT_GT(writer, 0);
        // The delay grows from 0.7 to 14 milliseconds, which moves the kill across the write.
        usleep(round * 700);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const std::optional<std::string> saved = ReadFile(path);
        ASSERT_TRUE(saved == a || saved == b);
    }
}

}  // namespace
}  // namespace base
