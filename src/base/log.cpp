/*
 * Writes finished lines to a replaceable sink, or to standard error when none is set; one mutex
 * covers both, so lines from several threads do not mix.
 */
#include "base/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace base {
namespace {

constinit std::atomic<LogLevel> s_level = LogLevel::All;
constinit std::mutex s_mutex;

std::function<void(std::string_view)>& Sink() {
    static std::function<void(std::string_view)> sink;
    return sink;
}

}  // namespace

void SetLogLevel(LogLevel level) {
    s_level = level;
}

LogLevel GetLogLevel() {
    return s_level.load(std::memory_order_relaxed);
}

void SetLogSink(std::function<void(std::string_view)> sink) {
    const std::lock_guard lock(s_mutex);
    Sink() = std::move(sink);
}

void WriteLogLine(fmt::string_view format, fmt::format_args args) {
    std::string line = fmt::vformat(format, args);
    const std::lock_guard lock(s_mutex);
    // The sink runs with the mutex held, so it must not log or call SetLogSink itself.
    if (Sink()) return Sink()(line);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace base
