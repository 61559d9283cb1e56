/*
 * Turns the exception being handled into a ScriptError and passes it to the thread's newest living
 * handler, or to the log. Handlers form a linked list through m_outer, with s_handler as its head.
 */
#include "base/script_error.h"

#include <utility>

#include "base/log.h"

namespace base {
namespace {

constinit thread_local ScriptErrorHandler* s_handler = nullptr;

std::string_view FromSourceRoot(std::string_view file) {
    const size_t root = file.rfind("src/");
    return root == std::string_view::npos ? file : file.substr(root);
}

ScriptError CurrentError() {
    try {
        // A bare throw needs an exception in flight, so this may only run inside a catch block;
        // otherwise the program terminates.
        throw;
    } catch (const ScriptError& error) {
        return error;
    } catch (const std::exception& error) {
        return ScriptError(error.what());
    }
}

}  // namespace

ScriptError::ScriptError(const std::string& message, const char* function, const char* file, int line)
    : std::runtime_error(message), m_origin(fmt::format("{}:{}: in {}", FromSourceRoot(file), line, function)) {}

ScriptErrorHandler::ScriptErrorHandler(std::function<void(const ScriptError&)> handle)
    : m_handle(std::move(handle)), m_outer(std::exchange(s_handler, this)) {}

ScriptErrorHandler::~ScriptErrorHandler() {
    // Walking the links lets handlers be destroyed in any order, not just newest first.
    ScriptErrorHandler** link = &s_handler;
    while (*link != this) link = &(*link)->m_outer;
    *link = m_outer;
}

void ScriptErrorHandler::ReportCurrent() {
    const ScriptError error = CurrentError();
    ScriptErrorHandler* handler = s_handler;
    if (!handler || handler->m_reporting) return LogError("script error: {} ({})", error.what(), error.Origin());

    // Showing an error can itself fail; that one is only logged.
    handler->m_reporting = true;
    // A throw from the handler comes back into ReportCurrent, which finds m_reporting set and logs
    // it. Protected then returns normally, so the flag is still cleared.
    Protected([&] { handler->m_handle(error); });
    handler->m_reporting = false;
}

}  // namespace base
