/*
 * Evaluates formulas against named variables. A Formula parses its text once, on construction, and
 * its copies share the program; Evaluate runs the program's steps on a small stack. A malformed
 * text raises its error at evaluation, not at construction. RunMathFunc clears the caller's
 * variables after a successful evaluation, so they must be set again before the next one.
 */
#include "common/formula.h"

#include <array>
#include <cmath>
#include <utility>

#include "base/log.h"
#include "base/script_error.h"
#include "common/formula_parser.h"

namespace common {
namespace {

using Op = FormulaProgram::Op;

double Combine(Op op, double a, double b) {
    switch (op) {
        case Op::Add: return a + b;
        case Op::Subtract: return a - b;
        case Op::Multiply: return a * b;
        case Op::Divide: return a / b;
        // Flooring the quotient gives the result the sign of b: -1 % 3 is -1 - (-1) * 3 = 2, where
        // std::fmod would give -1.
        case Op::Modulo: return a - std::floor(a / b) * b;
        case Op::Min: return std::min(a, b);
        case Op::Max: return std::max(a, b);
        default: return std::pow(a, b);
    }
}

double Run(const FormulaProgram& program, const FuncParam& variables) {
    const auto variable = [&](const std::string& name) {
        const std::optional<double> value = variables.Find(name);
        if (!value) base::Raise("MathFunc: \"{}\": ${} has no value", program.m_text, name);
        return *value;
    };

    // The newest value sits in top, the older ones in below. 2 + 3 * 4 comes as 2, 3, 4, Multiply,
    // Add: 3 * 4 leaves 12 in top, then 2 + 12 gives 14. The first push moves the initial 0 into
    // below[0], so MAX_STACK values fill the array exactly.
    std::array<double, FormulaProgram::MAX_STACK> below;
    size_t depth = 0;
    double top = 0;
    for (const FormulaProgram::Step& step : program.m_steps) {
        switch (step.m_op) {
            case Op::Number: below[depth++] = std::exchange(top, step.m_number); break;
            case Op::Variable: below[depth++] = std::exchange(top, variable(step.m_variable)); break;
            case Op::Negate: top = -top; break;
            case Op::Floor: top = std::floor(top); break;
            case Op::Ceil: top = std::ceil(top); break;
            default: top = Combine(step.m_op, below[--depth], top);
        }
    }
    return top;
}

}  // namespace

void FuncParam::Set(std::string_view name, double value) {
    for (auto& variable : m_variables) {
        if (variable.first != name) continue;
        variable.second = value;
        return;
    }
    m_variables.emplace_back(name, value);
}

std::optional<double> FuncParam::Find(std::string_view name) const {
    for (const auto& variable : m_variables) {
        if (variable.first == name) return variable.second;
    }
    return std::nullopt;
}

Formula::Formula(std::string_view text) : m_program(std::make_shared<FormulaProgram>(ParseFormula(text))) {}

std::string_view Formula::Text() const {
    return m_program ? std::string_view(m_program->m_text) : "";
}

std::optional<double> Formula::Evaluate(const FuncParam& variables) const {
    if (!m_program) return std::nullopt;
    // Checked before the steps: a failed parse leaves them empty too and would pass for an empty
    // formula.
    if (!m_program->m_error.empty()) base::Raise("MathFunc: \"{}\": {}", m_program->m_text, m_program->m_error);
    if (m_program->m_steps.empty()) return std::nullopt;
    return Run(*m_program, variables);
}

std::optional<double> RunMathFunc(const Formula& formula, FuncParam& variables) {
    base::Log("{}", formula.Text());
    const std::optional<double> value = formula.Evaluate(variables);
    variables.Clear();
    return value;
}

}  // namespace common
