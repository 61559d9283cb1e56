// Opens a web page in the system's browser.
#pragma once

#include <functional>
#include <string>

namespace platform {

// Only http and https links are opened: any other scheme could start a program. False when nothing was opened.
bool OpenLink(const std::string& link);

// From now on, a web link goes to `opener` and not to the browser: for a game without a window.
void DivertLinks(std::function<bool(const std::string& link)> opener);

}  // namespace platform
