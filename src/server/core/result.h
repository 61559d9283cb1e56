// Why a request is refused. Each code has a text in the language file under the key "0x%X"; a test checks that.
#pragma once

#include <cstdint>
#include <optional>

#include "base/net_data.h"

namespace server {

// A feature declares its own as these are declared, numbered (its manager tag << 8) | n.
struct Result {
    int32_t m_code;
};

inline constexpr Result NOT_SERVED{0x101};
inline constexpr Result BAD_REQUEST{0x102};
inline constexpr Result SERVER_FAULT{0x103};
inline constexpr Result BAD_TICKET{0x301};
inline constexpr Result NOT_LOGGED_IN{0x302};
inline constexpr Result SAVE_UNREADABLE{0x303};

// Thrown to end a request: whatever it changed is undone and whatever it pushed is dropped.
struct Refusal {
    Result m_result;
    std::optional<base::NetData> m_reply;  // in place of the bare header
};

[[noreturn]] inline void Refuse(Result result) {
    throw Refusal{result, std::nullopt};
}

inline void Check(bool condition, Result otherwise) {
    if (!condition) Refuse(otherwise);
}

// What `pointer` (or an optional) holds.
template <typename Pointer>
auto& Found(Pointer&& pointer, Result otherwise) {
    if (!pointer) Refuse(otherwise);
    return *pointer;
}

}  // namespace server
