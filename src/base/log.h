// The console. Every line goes through here; a muted line is not even formatted.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace base {

enum class LogLevel { All, ErrorsOnly, Muted };

void SetLogLevel(LogLevel level);
LogLevel GetLogLevel();

// Takes the lines in place of standard error; an empty function gives them back.
void SetLogSink(std::function<void(std::string_view line)> sink);

void WriteLogLine(fmt::string_view format, fmt::format_args args);

template <typename... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    if (GetLogLevel() == LogLevel::All) WriteLogLine(format, fmt::make_format_args(args...));
}

// A line that `--quiet` keeps.
template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    if (GetLogLevel() != LogLevel::Muted) WriteLogLine(format, fmt::make_format_args(args...));
}

}  // namespace base
