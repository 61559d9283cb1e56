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
        using enum std::filesystem::copy_options;
        std::filesystem::copy(base::DefaultContentDir(), Path(), recursive | create_symlinks);
    }
};

}  // namespace test
