/*
 * Holds string settings in a map and mirrors them to one JSON file. The constructor reads the file
 * once; after that, reads are answered from the map, and a setter that changes a value writes the
 * whole map back. Integers are kept as decimal text, so both kinds share the same map and the same
 * path to disk.
 */
#include "platform/service/user_defaults.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>

#include "base/file.h"
#include "base/log.h"

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

UserDefaults::UserDefaults(fs::path file) : m_file(std::move(file)) {
    std::error_code ignored;
    if (fs::exists(m_file, ignored) && !Load()) base::SetAside(m_file);
}

std::string UserDefaults::GetString(const std::string& key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? "" : found->second;
}

int64_t UserDefaults::GetInt(const std::string& key) const {
    const std::string text = GetString(key);
    int64_t value = 0;
    // Leaves 0 when the text doesn't start with a number or overflows; "12ab" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void UserDefaults::SetString(const std::string& key, const std::string& value) {
    // An absent key reads as "", so setting "" on one stores nothing and writes no file.
    if (GetString(key) == value) return;
    m_values[key] = value;
    Save();
}

void UserDefaults::SetInt(const std::string& key, int64_t value) {
    SetString(key, std::to_string(value));
}

bool UserDefaults::Load() {
    try {
        // A value that isn't a string throws before the assignment, so a failed load leaves the
        // map empty.
        m_values = json::parse(std::ifstream(m_file)).get<decltype(m_values)>();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void UserDefaults::Save() const {
    try {
        base::WriteFileAtomically(m_file, json(m_values).dump(2, ' ', false, json::error_handler_t::replace) + "\n");
    } catch (const std::exception& error) {
        base::LogError("the settings last for this run only: {}", error.what());
    }
}

}  // namespace platform
