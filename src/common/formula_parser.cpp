/*
 * Parses a formula by recursive descent and writes its steps in postfix order, operands before
 * their operator. Sum calls Product, Product calls Unary and Unary calls Operand, while
 * parentheses and function arguments lead back to Sum. The parser also counts the values held at
 * once, so that evaluation can use a stack of fixed size. A failure raises a script error, which
 * ParseFormula catches and stores in the program.
 */
#include "common/formula_parser.h"

#include <cctype>
#include <charconv>

#include "base/script_error.h"

namespace common {
namespace {

using Op = FormulaProgram::Op;

// From loosest to tightest: + and -; *, / and %; unary minus; ^, which groups to the right.
class Parser {
public:
    explicit Parser(std::string_view text) : m_rest(text) {}

    std::vector<FormulaProgram::Step> Parse() {
        if (Peek() != '\0') Sum();
        // Catches what follows a complete expression, such as the 2 in "1 2".
        if (Peek() != '\0') Fail("unexpected symbol");
        return std::move(m_steps);
    }

private:
    void Sum() {
        Product();
        while (const char sign = TakeOneOf("+-")) {
            Product();
            // Combining inside the loop groups to the left: 10 - 3 - 2 becomes 10, 3, Subtract, 2,
            // Subtract, which is 5.
            Combine(sign == '+' ? Op::Add : Op::Subtract);
        }
    }

    void Product() {
        Unary();
        while (const char sign = TakeOneOf("*/%")) {
            Unary();
            Combine(sign == '*' ? Op::Multiply : sign == '/' ? Op::Divide : Op::Modulo);
        }
    }

    void Unary() {
        // Parentheses, calls, minus signs and powers all recurse through here, so this count
        // bounds the recursion. m_stack could not: a row of minus signs pushes no value.
        if (++m_nesting > FormulaProgram::MAX_STACK) Fail("nested too deeply");
        if (TakeOneOf("-")) {
            Unary();
            // Added after the operand and its power, so -2^2 is -(2^2) = -4.
            m_steps.push_back({Op::Negate});
        } else {
            Operand();
            if (TakeOneOf("^")) {
                // The recursion makes 2^3^2 mean 2^9 = 512 and lets an exponent carry a minus, as
                // in 2^-1.
                Unary();
                Combine(Op::Power);
            }
        }
        --m_nesting;
    }

    void Operand() {
        if (TakeOneOf("(")) {
            Sum();
            Expect(')');
        } else if (TakeOneOf("$")) {
            Push({.m_op = Op::Variable, .m_variable = Name()});
        } else if (std::isalpha(static_cast<unsigned char>(Peek()))) {
            Call(Name());
        } else {
            Number();
        }
    }

    void Call(const std::string& function) {
        Expect('(');
        Sum();
        if (function == "floor" || function == "ceil") {
            m_steps.push_back({function == "floor" ? Op::Floor : Op::Ceil});
        } else if (function == "pow") {
            Expect(',');
            Sum();
            Combine(Op::Power);
        } else if (function == "min" || function == "max") {
            // Folds as it reads: min(5, 3, 4) becomes 5, 3, Min, 4, Min. A single argument is its
            // own result.
            while (TakeOneOf(",")) {
                Sum();
                Combine(function == "min" ? Op::Min : Op::Max);
            }
        } else {
            Fail("unknown function " + function);
        }
        Expect(')');
    }

    void Number() {
        double value = 0;
        // from_chars does not skip spaces, but Operand's look ahead already has. A number out of
        // range for a double fails here too.
        const auto parsed = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), value);
        if (parsed.ec != std::errc()) Fail("a number expected");
        m_rest.remove_prefix(parsed.ptr - m_rest.data());
        Push({.m_op = Op::Number, .m_number = value});
    }

    std::string Name() {
        std::string name;
        // Spaces are not skipped here, so a name must follow its $ directly.
        while (!m_rest.empty() && (std::isalnum(static_cast<unsigned char>(m_rest.front())) || m_rest.front() == '_')) {
            name += m_rest.front();
            m_rest.remove_prefix(1);
        }
        if (name.empty()) Fail("a name expected");
        return name;
    }

    void Push(FormulaProgram::Step step) {
        // m_stack is the number of values held after the steps so far: a push adds one, and
        // Combine turns two into one. 1 + 2 + 3 reaches 2, while 1 + (2 + 3) reaches 3.
        if (++m_stack > FormulaProgram::MAX_STACK) Fail("nested too deeply");
        m_steps.push_back(std::move(step));
    }

    void Combine(Op op) {
        --m_stack;
        m_steps.push_back({op});
    }

    char Peek() {
        while (!m_rest.empty() && std::isspace(static_cast<unsigned char>(m_rest.front()))) m_rest.remove_prefix(1);
        return m_rest.empty() ? '\0' : m_rest.front();
    }

    char TakeOneOf(std::string_view symbols) {
        const char symbol = Peek();
        if (symbols.find(symbol) == std::string_view::npos) return '\0';
        m_rest.remove_prefix(1);
        return symbol;
    }

    void Expect(char symbol) {
        if (!TakeOneOf({&symbol, 1})) Fail(fmt::format("'{}' expected", symbol));
    }

    [[noreturn]] void Fail(const std::string& problem) const { base::Raise("{} near '{}'", problem, m_rest); }

    std::string_view m_rest;
    std::vector<FormulaProgram::Step> m_steps;
    int m_nesting = 0;
    int m_stack = 0;
};

}  // namespace

FormulaProgram ParseFormula(std::string_view text) {
    try {
        return {.m_text = std::string(text), .m_steps = Parser(text).Parse()};
    } catch (const base::ScriptError& error) {
        // m_steps stays empty, so m_error alone tells a failed parse from a blank text.
        return {.m_text = std::string(text), .m_error = error.what()};
    }
}

}  // namespace common
