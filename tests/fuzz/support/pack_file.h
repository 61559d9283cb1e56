// A copy of the shipped pack, by links, in which the target puts each input as one file: readers that find their
// files through the pack read the input, and everything around it is real.
#pragma once

#include "base/script_error.h"
#include "support/temp_pack.h"

namespace fuzz {

class PackWithInput {
public:
    PackWithInput() { m_pack.LinkDefaultPack(); }

    const std::filesystem::path& Path() const { return m_pack.Path(); }

    // Replaces the file, or the link to the shipped one, by the input.
    void Put(const std::filesystem::path& name, const uint8_t* data, size_t size) const {
        std::filesystem::remove(m_pack.Path() / name);
        m_pack.Write(name, {reinterpret_cast<const char*>(data), size});
    }
    // Links the shipped file again.
    void Restore(const std::filesystem::path& name) const {
        std::filesystem::remove(m_pack.Path() / name);
        std::filesystem::create_symlink(base::DefaultContentDir() / name, m_pack.Path() / name);
    }

private:
    test::TempPack m_pack;
};

// Runs the reader: a script error is the clear error that bad input deserves; anything else escapes, as a finding.
template <typename Read>
void Reading(Read&& read) {
    try {
        read();
    } catch (const base::ScriptError&) {
    }
}

}  // namespace fuzz
