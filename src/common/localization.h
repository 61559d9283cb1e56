// The language table. Source texts are their own keys, so a text without an entry is shown as it was written.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/current.h"
#include "base/xml.h"

namespace common {

class Localization : public base::Current<Localization> {
public:
    void InitLanguage(const base::XmlNode& languageFile);
    std::string GetDesc(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> m_tLanguage;
};

std::string GetDesc(std::string_view key);
std::string GetErrDesc(int32_t result);

// The numeral for 1 to 10; digits for any other number.
std::string GetZhNum(int number);

constexpr const char* GetUserFont() {
    return "font/user.ttf";
}

}  // namespace common
