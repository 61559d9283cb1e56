// Every console line while it lives, also those that tests mute.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/log.h"

namespace test {

class Console {
public:
    Console() {
        base::SetLogLevel(base::LogLevel::All);
        base::SetLogSink([this](std::string_view line) {
            const std::lock_guard lock(m_mutex);
            m_lines.emplace_back(line);
        });
    }
    ~Console() {
        base::SetLogSink({});
        base::SetLogLevel(base::LogLevel::ErrorsOnly);
    }

    std::vector<std::string> Lines() {
        const std::lock_guard lock(m_mutex);
        return m_lines;
    }

    // The first line of each prefix, in order, after the one before; the first prefix with no such line.
    std::optional<std::string> MissingInOrder(const std::vector<std::string>& prefixes) {
        const std::vector<std::string> lines = Lines();
        auto line = lines.begin();
        for (const std::string& prefix : prefixes) {
            line = std::find_if(line, lines.end(), [&](const std::string& text) { return text.starts_with(prefix); });
            if (line == lines.end()) return prefix;
        }
        return std::nullopt;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

}  // namespace test
