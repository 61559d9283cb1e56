// A temporary folder that a test fills with the few files it needs.
#pragma once

#include "base/file.h"

namespace test {

class TempPack : public base::TempDir {
public:
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view text) const {
        base::WriteFileAtomically(Path() / name, text);
        return Path() / name;
    }

    // Makes this the default pack, by links, so that a test can replace or remove single files.
    void LinkDefaultPack() const {
        const std::filesystem::path pack = base::DefaultContentDir();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(pack)) {
            const std::filesystem::path link = Path() / entry.path().lexically_relative(pack);
            if (entry.is_directory()) {
                std::filesystem::create_directory(link);
            } else {
                std::filesystem::create_symlink(entry.path(), link);
            }
        }
    }
};

}  // namespace test
