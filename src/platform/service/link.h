// Opens a web page in the system's browser.
#pragma once

#include <string>

namespace platform {

// Only http and https links are opened: any other scheme could start a program. False when nothing was opened.
bool OpenLink(const std::string& link);

}  // namespace platform
