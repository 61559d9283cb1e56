// Whole files, read at once and written so that a crash leaves the old or the new one, never half of either.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace base {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Creates the folders above it. The file is readable by its user alone. Raises a script error that names the path.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Renames an unreadable file to a free name beside it, so that the next save does not destroy it.
void SetAside(const std::filesystem::path& path);

// The pack that the build assembles beside the programs, or else the one installed with them.
std::filesystem::path DefaultContentDir();

// A new, empty folder that is removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace base
