// The content pack on disk: finds the file behind a resource's path, and never one outside the pack.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace platform {

class ContentFolder {
public:
    // Throws when there is no such folder.
    explicit ContentFolder(std::filesystem::path root);

    const std::filesystem::path& Root() const { return m_root; }
    // The file of exactly that name.
    std::optional<std::filesystem::path> Find(std::string_view path) const;
    // The file with the path's stem and the first of the extensions that exists: `FindByStem("a/b.ccbi", {".xml"})`.
    std::optional<std::filesystem::path> FindByStem(std::string_view path,
                                                    std::initializer_list<std::string_view> extensions) const;

private:
    std::filesystem::path m_root;
};

// The path without its extension, where ".pvr.ccz" counts as one.
std::string_view StemOf(std::string_view path);

}  // namespace platform
