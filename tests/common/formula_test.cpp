/*
 * Checks the formula evaluator from text to number: operator order, functions, variables and
 * failures. A formula is built from text first and evaluated by RunMathFunc with a set of named
 * variables, and it is there that errors appear.
 */
#include "common/formula.h"

#include <gmock/gmock.h>

#include "base/script_error.h"

namespace common {
namespace {

TEST(Formula, FollowsPrecedenceAndSigns) {
    // The power binds tighter than the sign and groups from the right: 2^3^2 is 2^9. The remainder
    // takes the divisor's sign: 7 - (-3 * -3) = -2.
    const std::pair<const char*, double> cases[] = {
        {"$quality + $star + $level", 15},
        {"-2^2", -4},
        {"2^3^2", 512},
        {"2^-1 * 4", 2},
        {"7 % -3", -2},
        {"-7 % 3", 2},
        {"7 / 2", 3.5},
        {"10 - 3 - 2 * (1 + .5)", 4},
        {"floor(-1.5) + ceil(1.2) * pow($star, 3)", 14},
        {"min(4) + max(1, $level, 3) - min(5, 2, 9)", 12},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(RunMathFunc(Formula(text), {{"quality", 3}, {"star", 2}, {"level", 10}}), value) << text;
    }
    EXPECT_EQ(RunMathFunc(Formula(" "), {}), std::nullopt);
}

TEST(Formula, MalformedTextsFailWhenEvaluated) {
    for (const std::string& text : std::vector<std::string>{"1 +", "(1", "1 2", "$", "sin(1)", "pow(1)", "min()",
                                                            "$absent", std::string(100'000, '(')}) {
        // Built outside the checked call: a malformed text must not throw yet.
        const Formula formula(text);
        EXPECT_THAT([&] { RunMathFunc(formula, {}); },
                    testing::ThrowsMessage<base::ScriptError>(testing::HasSubstr("MathFunc")));
    }
}

TEST(Formula, VariablesOutliveOnlyAFailure) {
    FuncParam variables{{"level", 4}};
    EXPECT_THROW(RunMathFunc(Formula("$star"), variables), base::ScriptError);
    // The failure kept level = 4 for this call; its success uses the variables up, so the next
    // call throws.
    EXPECT_EQ(RunMathFunc(Formula("$level"), variables), 4);
    EXPECT_THROW(RunMathFunc(Formula("$level"), variables), base::ScriptError);
}

}  // namespace
}  // namespace common
