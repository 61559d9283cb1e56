// The one exception of the game's own code. It ends the callback that raised it, is shown, and the run goes on.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace base {

class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& message, const char* function = __builtin_FUNCTION(),
                         const char* file = __builtin_FILE(), int line = __builtin_LINE());

    // "file:line: in function" of the place that raised it.
    const std::string& Origin() const { return m_origin; }

private:
    std::string m_origin;
};

// A format string that remembers where it was written.
struct RaiseFormat {
    RaiseFormat(const char* text, const char* function = __builtin_FUNCTION(), const char* file = __builtin_FILE(),
                int line = __builtin_LINE())
        : m_text(text), m_function(function), m_file(file), m_line(line) {}

    const char* m_text;
    const char* m_function;
    const char* m_file;
    int m_line;
};

template <typename... Args>
[[noreturn]] void Raise(RaiseFormat format, const Args&... args) {
    throw ScriptError(fmt::vformat(format.m_text, fmt::make_format_args(args...)), format.m_function, format.m_file,
                      format.m_line);
}

// What `pointer` (or an optional) holds; a script error that names `what` when it holds nothing.
template <typename Pointer>
auto& Require(Pointer&& pointer, RaiseFormat what) {
    if (!pointer) throw ScriptError(std::string("missing ") + what.m_text, what.m_function, what.m_file, what.m_line);
    return *pointer;
}

// Hears this thread's script errors for as long as it lives. Without one they are logged.
class ScriptErrorHandler {
public:
    explicit ScriptErrorHandler(std::function<void(const ScriptError&)> handle);
    ~ScriptErrorHandler();
    ScriptErrorHandler(const ScriptErrorHandler&) = delete;
    ScriptErrorHandler& operator=(const ScriptErrorHandler&) = delete;

    // Reports the exception that is being handled.
    static void ReportCurrent();

private:
    std::function<void(const ScriptError&)> m_handle;
    ScriptErrorHandler* m_outer;
    bool m_reporting = false;
};

// Runs one entry from the loop into game code; false when it failed and was reported.
template <typename Function>
bool Protected(Function&& function) {
    try {
        function();
        return true;
    } catch (const std::exception&) {
        ScriptErrorHandler::ReportCurrent();
        return false;
    }
}

// Runs an entry that says whether it did anything. One that failed may have done anything, and so says it did.
template <typename Function>
bool ProtectedSays(Function&& function) {
    bool said = true;
    Protected([&] { said = function(); });
    return said;
}

}  // namespace base
