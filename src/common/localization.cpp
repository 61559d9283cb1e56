/*
 * Fills the language table from XML rows and looks texts up in it, with the key itself as the
 * fallback; the free GetDesc also works while no Localization exists.
 */
#include "common/localization.h"

#include <array>

#include "base/log.h"
#include "base/lookup.h"

namespace common {

void Localization::InitLanguage(const base::XmlNode& languageFile) {
    for (const base::XmlNode& row : languageFile.Children("string")) {
        const std::string& key = row.RequireText("key");
        const std::string& value = row.RequireText("value");
        base::Log("{}:{}", key, value);
        // A later row with the same key replaces the earlier text, also across calls.
        m_tLanguage.insert_or_assign(key, value);
    }
}

std::string Localization::GetDesc(std::string_view key) const {
    return base::ValueOr(m_tLanguage, key, std::string(key));
}

std::string GetDesc(std::string_view key) {
    return Localization::Exists() ? Localization::Instance().GetDesc(key) : std::string(key);
}

std::string GetErrDesc(int32_t result) {
    // The cast writes a negative result as its 32-bit pattern: -1 looks up "0xFFFFFFFF".
    return GetDesc(fmt::format("0x{:X}", static_cast<uint32_t>(result)));
}

std::string GetZhNum(int number) {
    static constexpr std::array numerals = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    const auto* numeral = base::At(numerals, number);
    return numeral ? GetDesc(*numeral) : std::to_string(number);
}

}  // namespace common
