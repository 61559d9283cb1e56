// The formulas of the configuration, such as "floor($level * 1.5) + 10": parsed once, evaluated often.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// The variables of one evaluation.
class FuncParam {
public:
    FuncParam() = default;
    FuncParam(std::initializer_list<std::pair<std::string, double>> variables) : m_variables(variables) {}

    void Set(std::string_view name, double value);
    std::optional<double> Find(std::string_view name) const;
    void Clear() { m_variables.clear(); }

private:
    std::vector<std::pair<std::string, double>> m_variables;
};

struct FormulaProgram;

// Cheap to copy. A text that cannot be read is accepted here and fails when it is evaluated.
class Formula {
public:
    Formula() = default;
    explicit Formula(std::string_view text);

    std::string_view Text() const;

    // Nothing for an empty formula; a script error for a malformed one or a missing variable.
    std::optional<double> Evaluate(const FuncParam& variables) const;

private:
    std::shared_ptr<const FormulaProgram> m_program;
};

// Evaluates, then empties the variables; a failure leaves them set.
std::optional<double> RunMathFunc(const Formula& formula, FuncParam& variables);

// With variables of its own: `RunMathFunc(price, {{"level", 3}, {"star", 1}})`.
inline std::optional<double> RunMathFunc(const Formula& formula, FuncParam&& variables) {
    return RunMathFunc(formula, variables);
}

}  // namespace common
