// The letter templates of "config/mail.xml": who writes a letter, and what it says.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace rules {

// A letter is claimed once; the server may also mark it otherwise, and such a letter is kept but not listed.
enum class MAIL_STATUS : int32_t { NOTRECEIVE = 1, RECEIVE = 2 };

struct MailTmpl {
    int32_t mailId = 0;
    int32_t headId = 0;
    std::string name;
    std::string title;
    std::string content;
    int32_t conType = 0;  // of the last `condition`; 0 without one
};

// By template id; of two with one id, the later holds.
using MailTemplates = std::map<int32_t, MailTmpl>;

MailTemplates LoadMailTemplates(const std::filesystem::path& contentDir);

}  // namespace rules
