// The first-come tasks of "config/firstserved.xml": the final reward, and the parts with their conditions and gold.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace rules {

struct FirstServedCon {
    int32_t id = 0;
    std::string desc;
};

struct FirstServedPart {
    int32_t id = 0;
    int64_t interval = 0;  // Seconds after the player's creation in which the full gold is paid.
    int32_t fullgold = 0;
    int32_t partgold = 0;
    std::string taskdesc;
    std::map<int32_t, FirstServedCon> conlist;
};

struct FirstServed {
    int32_t id = 0;  // The final reward's, which its claim names.
    std::string canreceive;
    std::string noteligiblefor;
    std::map<int32_t, int32_t> rewardmap;  // Item template to count.
    std::map<int32_t, FirstServedPart> partmap;
};

FirstServed LoadFirstServed(const std::filesystem::path& contentDir);

}  // namespace rules
