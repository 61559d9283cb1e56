// Turns a formula's text into steps for a stack machine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace common {

struct FormulaProgram {
    enum class Op { Number, Variable, Negate, Floor, Ceil, Add, Subtract, Multiply, Divide, Modulo, Power, Min, Max };

    struct Step {
        Op m_op;
        double m_number = 0;
        std::string m_variable;
    };

    // The parser refuses what would need a deeper stack.
    static constexpr int MAX_STACK = 64;

    std::string m_text;
    std::vector<Step> m_steps;
    std::string m_error;
};

FormulaProgram ParseFormula(std::string_view text);

}  // namespace common
