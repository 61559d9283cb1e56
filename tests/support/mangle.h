// A payload as a broken or hostile peer might send it: cut short, with bytes flipped, and with absurd counts.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace test {

// Every cut, up to 24 flipped bytes, and each of the first 24 int32 places set to a huge,
// a negative and the lowest count. The first four bytes, the type, stay.
inline std::vector<std::string> Mangled(const std::string& bytes) {
    constexpr size_t kType = 4;
    std::vector<std::string> mangled;
    if (bytes.size() <= kType) return mangled;
    const size_t body = bytes.size() - kType;
    for (size_t length = kType; length < bytes.size(); ++length) mangled.push_back(bytes.substr(0, length));
    for (size_t at = kType; at < bytes.size(); at += std::max<size_t>(1, body / 24)) {
        std::string flipped = bytes;
        flipped[at] = static_cast<char>(~flipped[at]);
        mangled.push_back(std::move(flipped));
    }
    for (size_t at = kType, places = 0; at + 4 <= bytes.size() && places < 24; at += 4, ++places) {
        for (const int32_t count : {INT32_MAX, -1, INT32_MIN}) {
            std::string changed = bytes;
            std::memcpy(changed.data() + at, &count, sizeof count);
            mangled.push_back(std::move(changed));
        }
    }
    return mangled;
}

// For a type without an example: the type alone, then bodies of every length to 24 bytes in a few patterns, and a
// huge count followed by nothing.
inline std::vector<std::string> Invented(int32_t type) {
    std::string head(4, '\0');
    std::memcpy(head.data(), &type, sizeof type);
    std::vector<std::string> invented{head};
    for (const char fill : {'\0', '\xFF', '\x7F', '\x80', '\x01'}) {
        for (size_t length = 1; length <= 24; ++length) invented.push_back(head + std::string(length, fill));
    }
    for (const int32_t count : {INT32_MAX, -1, INT32_MIN}) {
        std::string withCount = head + std::string(4, '\0') + std::string(4, '\0');
        std::memcpy(withCount.data() + 8, &count, sizeof count);
        invented.push_back(withCount);
    }
    return invented;
}

// A reply that is a refusal with a code that no language text has.
inline std::string Refusal(int32_t type) {
    std::string bytes(8, '\0');
    const int32_t code = 0x7E57;
    std::memcpy(bytes.data(), &type, sizeof type);
    std::memcpy(bytes.data() + 4, &code, sizeof code);
    return bytes;
}

}  // namespace test
