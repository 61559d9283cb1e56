/*
 * Reads the options once, on construction, into a map that answers the later lookups.
 */
#include "model/core/config_manager.h"

namespace model {

ConfigManager::ConfigManager() {
    const base::XmlNode options = LoadConfig("config/config.xml");
    // If a key occurs twice, the later row wins.
    for (const base::XmlNode& row : options.m_children) m_tOption[row.RequireText("key")] = row.Text("value");
}

std::optional<std::string> ConfigManager::GetOption(const std::string& key) const {
    const std::string* value = base::Find(m_tOption, key);
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace model
