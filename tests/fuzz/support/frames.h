// An input as the wire would bring it: whole frames, one after another; what follows the last whole one is left out.
#pragma once

#include <cstdint>
#include <vector>

#include "base/framing.h"

namespace fuzz {

inline std::vector<base::NetData> FramesOf(const uint8_t* data, size_t size, size_t most) {
    base::FrameReader reader;
    reader.Feed({reinterpret_cast<const char*>(data), size});
    std::vector<base::NetData> payloads;
    while (payloads.size() < most) {
        std::optional<base::NetData> payload = reader.Next();
        if (!payload) break;
        payloads.push_back(std::move(*payload));
    }
    return payloads;
}

inline int32_t TypeOf(const base::NetData& payload) {
    int32_t type = 0;
    std::memcpy(&type, payload.Bytes().data(), std::min(sizeof type, payload.Bytes().size()));
    return type;
}

}  // namespace fuzz
