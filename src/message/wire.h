// One field list serves both directions: `Fields(wire)` names the fields in order, and the wire reads or writes them.
//
//   wire(m_nID, m_sName)             numbers and enumerations by their C++ width, texts, arrays, pairs, records
//   wire(m_tList, m_tMap)            an int32 count, then the entries
//   wire.List(m_tList, int8_t{})     the same with a count of another width
//   wire.As(m_bFlag, int32_t{})      a field that travels as another type than it is kept in
//
// A record of a lower floor gets a free `void Fields(auto& wire, Record& record)` in this namespace.
// The rare list whose two directions differ asks `wire.Reading()`.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "base/net_data.h"

namespace message {

class Wire {
public:
    enum class Direction { Read, Write };

    Wire(base::NetData& data, Direction direction) : m_data(data), m_reading(direction == Direction::Read) {}

    bool Reading() const { return m_reading; }

    template <typename... Values>
    void operator()(Values&... fields) {
        (Field(fields), ...);
    }

    template <typename Kept, typename Sent>
    void As(Kept& field, Sent sent) {
        if (!m_reading) sent = static_cast<Sent>(field);
        Field(sent);
        if (m_reading) field = static_cast<Kept>(sent);
    }

    // `entry(value)` lists the fields of one entry. A count from the wire is never reserved from: a false one runs
    // into the payload's end, and a negative one reads nothing.
    template <typename T, typename Count, typename Entry>
    void List(std::vector<T>& list, Count count, Entry entry) {
        count = static_cast<Count>(list.size());
        Field(count);
        if (m_reading) list.clear();
        for (Count i = 0; i < count; ++i) entry(m_reading ? list.emplace_back() : list[i]);
    }

    template <typename T, typename Count>
    void List(std::vector<T>& list, Count count) {
        List(list, count, [this](T& value) { Field(value); });
    }

    // Of two entries with one key, the later holds.
    template <typename Key, typename T, typename Count>
    void List(std::map<Key, T>& map, Count count) {
        std::vector<std::pair<Key, T>> entries(map.begin(), map.end());
        List(entries, count);
        if (!m_reading) return;
        map.clear();
        for (auto& [key, value] : entries) map.insert_or_assign(key, std::move(value));
    }

private:
    template <typename T>
    void Field(T& field) {
        if constexpr (base::NetCodec::Kind<T>) {
            m_reading ? void(field = base::NetCodec::ReadData<T>(m_data)) : base::NetCodec::WriteData(m_data, field);
        } else if constexpr (std::is_enum_v<T>) {
            As(field, std::underlying_type_t<T>{});
        } else if constexpr (requires { field.Fields(*this); }) {
            field.Fields(*this);
        } else {
            Fields(*this, field);
        }
    }

    template <typename T>
    void Field(std::vector<T>& list) {
        List(list, int32_t{});
    }

    template <typename Key, typename T>
    void Field(std::map<Key, T>& map) {
        List(map, int32_t{});
    }

    template <typename T, size_t N>
    void Field(std::array<T, N>& values) {
        for (T& value : values) Field(value);
    }

    template <typename A, typename B>
    void Field(std::pair<A, B>& pair) {
        (*this)(pair.first, pair.second);
    }

    template <typename T>
    void Field(std::shared_ptr<T>& shared) {
        using Record = std::remove_const_t<T>;
        if (m_reading) shared = std::make_shared<Record>();
        Field(const_cast<Record&>(*shared));
    }

    base::NetData& m_data;
    bool m_reading;
};

}  // namespace message
