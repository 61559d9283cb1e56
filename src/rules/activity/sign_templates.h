// The rewards of "config/sign.xml", by the day of a run of consecutive sign-ins.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>

namespace rules {

struct SignRewardTmpl {
    int32_t m_nId = 0;  // The day, from 1.
    int32_t m_nTmpl = 0;
    int32_t m_nItemnum = 0;  // Before the VIP factor.
};

using SignRewards = std::map<int32_t, SignRewardTmpl>;

SignRewards LoadSignRewards(const std::filesystem::path& contentDir);

}  // namespace rules
