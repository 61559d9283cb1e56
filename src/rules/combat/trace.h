// The console trace of a battle's steps.
#pragma once

#include "base/log.h"

namespace rules {

inline void DebugPrintAction(std::string_view step) {
    base::Log("[combat] {}", step);
}

template <class... Args>
void DebugPrintAction(std::string_view step, fmt::format_string<Args...> details, Args&&... args) {
    if (base::GetLogLevel() == base::LogLevel::All)
        base::Log("[combat] {}: {}", step, fmt::format(details, std::forward<Args>(args)...));
}

}  // namespace rules
