/*
 * Checks how a task stops at a pause and goes on when its token is called, also through a task
 * that awaits another. The token and the step log live in the test and are passed by reference, so
 * they outlast the coroutines.
 */
#include "base/task.h"

#include <gtest/gtest.h>

namespace base {
namespace {

Task Wait(ResumeToken& token, std::string& steps) {
    Pause pause;
    token = pause.Token();
    steps += "wait ";
    co_await pause;
    if (steps.starts_with("fail")) throw std::runtime_error("failed");
}

Task WaitTwice(ResumeToken& token, std::string& steps) {
    co_await Wait(token, steps);
    co_await Wait(token, steps);
    steps += "end";
}

TEST(Task, EachTokenEndsItsOwnPauseOnce) {
    ResumeToken token;
    std::string steps;
    auto task = WaitTwice(token, steps);
    EXPECT_EQ(steps, "");
    task.Start();
    const auto first = token;
    first();
    // The first pause is over, so its token must not end the second one.
    first();
    EXPECT_EQ(steps, "wait wait ");
    token();
    EXPECT_EQ(steps, "wait wait end");
    EXPECT_TRUE(task.Done());
}

TEST(Task, TokenIsInertOnceTheTaskIsGone) {
    ResumeToken token;
    std::string steps;
    // The temporary task dies with this statement, while it is paused.
    WaitTwice(token, steps).Start();
    token();
    EXPECT_EQ(steps, "wait ");
}

TEST(Task, FailureTravelsUpToTheOwner) {
    ResumeToken token;
    std::string steps = "fail ";
    auto task = WaitTwice(token, steps);
    task.Start();
    token();
    EXPECT_TRUE(task.Done());
    EXPECT_THROW(task.Rethrow(), std::runtime_error);
    // The first wait's exception skips the second wait and "end".
    EXPECT_EQ(steps, "fail wait ");
}

}  // namespace
}  // namespace base
