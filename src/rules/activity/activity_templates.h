// The activities of "config/activity.xml" and "config/activitypoints.xml": one tab each, and the free energy's slots.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace base {
struct XmlNode;
}

namespace rules {

struct ActivityTmpl {
    int32_t m_nType = 0;
    int32_t m_nReqLevel = 0;
    bool m_bOpen = false;  // Only "1" opens it.
    std::string m_sName;
    std::string m_sIcon;
    std::string m_sBGImg;
    // A web link, or a notification with its parameters.
    std::optional<std::string> m_sUrl;

    // Open, and not above the player's level.
    bool IsShownAt(int32_t level) const { return m_bOpen && m_nReqLevel <= level; }
};

// The elements "activityreqtmpl", in file order.
std::vector<ActivityTmpl> ReadActivityTmpls(const base::XmlNode& root);

// Texts as they are shown.
struct FreeTokenTmpl {
    std::string m_sNoonTime;
    std::string m_sDuskTime;
    std::string m_nDropnum;
};

// The last element "freeenergytmpl"; empty texts without one.
FreeTokenTmpl ReadFreeTokenTmpl(const base::XmlNode& root);

}  // namespace rules
