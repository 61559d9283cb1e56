// Where a program keeps what outlives a run, unless told otherwise.
#pragma once

#include <cstdlib>
#include <filesystem>

#include "base/script_error.h"

namespace base {

inline std::filesystem::path UserDataDir(const char* program) {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/') return std::filesystem::path(data) / program;
    const char* home = std::getenv("HOME");
    if (!home || !*home) Raise("HOME is not set: name a folder with --data");
    return std::filesystem::path(home) / ".local/share" / program;
}

}  // namespace base
