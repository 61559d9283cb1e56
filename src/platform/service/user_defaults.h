// The few settings that outlive a run, kept in one file that is replaced whole on every change.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace platform {

class UserDefaults {
public:
    // A file that cannot be understood is set aside under another name.
    explicit UserDefaults(std::filesystem::path file);

    std::string GetString(const std::string& key) const;  // "" when absent
    int64_t GetInt(const std::string& key) const;         // 0 when absent
    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int64_t value);

private:
    bool Load();
    void Save() const;

    std::filesystem::path m_file;
    std::map<std::string, std::string> m_values;
};

}  // namespace platform
