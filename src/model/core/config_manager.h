// The options of "config/config.xml".
#pragma once

#include "model/core/manager_base.h"

namespace model {

class ConfigManager : public Manager<MGR_TAG::CONFIG> {
public:
    ConfigManager();

    // Nothing for an absent key, so callers can tell it from an option whose value is empty.
    std::optional<std::string> GetOption(const std::string& key) const;

private:
    std::map<std::string, std::string> m_tOption;
};

}  // namespace model
