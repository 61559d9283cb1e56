/*
 * Maps resource paths to files below the content folder. Find normalizes and checks a single path,
 * and FindByStem runs it for one extension after another.
 */
#include "platform/assets/content_folder.h"

#include "base/script_error.h"

namespace platform {

namespace fs = std::filesystem;

ContentFolder::ContentFolder(fs::path root) : m_root(std::move(root)) {
    std::error_code error;
    // With the error code, a folder that cannot be examined is reported like an absent one.
    if (!fs::is_directory(m_root, error)) base::Raise("there is no content folder at {}", m_root.string());
}

std::optional<fs::path> ContentFolder::Find(std::string_view path) const {
    const fs::path inside = fs::path(path).lexically_normal();
    // Normalizing turned "a/../../b" into "../b", so looking at the first part is enough to catch
    // a climb out of the folder.
    if (inside.empty() || inside.is_absolute() || *inside.begin() == "..") return std::nullopt;
    std::error_code error;
    fs::path file = m_root / inside;
    if (path.find('\0') != std::string_view::npos || !fs::is_regular_file(file, error)) return std::nullopt;
    return file;
}

std::optional<fs::path> ContentFolder::FindByStem(std::string_view path,
                                                  std::initializer_list<std::string_view> extensions) const {
    for (const std::string_view extension : extensions) {
        if (auto file = Find(std::string(StemOf(path)).append(extension))) return file;
    }
    return std::nullopt;
}

std::string_view StemOf(std::string_view path) {
    constexpr std::string_view kDoubleExtension = ".pvr.ccz";
    if (path.ends_with(kDoubleExtension)) return path.substr(0, path.size() - kDoubleExtension.size());
    // Whichever comes last decides: "a/b.c" becomes "a/b", but "a.b/c" stays whole because its dot
    // belongs to a folder.
    const size_t dot = path.find_last_of("./");
    return dot != std::string_view::npos && path[dot] == '.' ? path.substr(0, dot) : path;
}

}  // namespace platform
