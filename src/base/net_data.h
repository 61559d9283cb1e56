// A message's payload, and typed little-endian access to it.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace base {

// The payload ended before the value that was asked for.
class ShortMessage : public std::runtime_error {
public:
    ShortMessage() : std::runtime_error("the message ends early") {}
};

class NetData {
public:
    NetData() = default;
    explicit NetData(std::string bytes) : m_bytes(std::move(bytes)) {}

    const std::string& Bytes() const { return m_bytes; }
    size_t Remaining() const { return m_bytes.size() - m_position; }
    void ResetDataPos() { m_position = 0; }

    void Append(std::string_view bytes) { m_bytes += bytes; }

    std::string_view Take(size_t count) {
        if (count > Remaining()) throw ShortMessage();
        m_position += count;
        return std::string_view(m_bytes).substr(m_position - count, count);
    }

private:
    std::string m_bytes;
    size_t m_position = 0;
};

// A value's kind is its C++ type: an integer of any width, float, double or std::string.
namespace NetCodec {

static_assert(std::endian::native == std::endian::little);

template <typename T>
concept Kind = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_same_v<T, std::string>;

template <Kind T>
T ReadData(NetData& data) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(data.Take(ReadData<uint32_t>(data)));
    } else {
        T value;
        std::memcpy(&value, data.Take(sizeof value).data(), sizeof value);
        return value;
    }
}

template <Kind T>
void WriteData(NetData& data, const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        WriteData(data, static_cast<uint32_t>(value.size()));
        data.Append(value);
    } else {
        data.Append({reinterpret_cast<const char*>(&value), sizeof value});
    }
}

}  // namespace NetCodec
}  // namespace base
