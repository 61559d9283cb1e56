// Saved state by name. One `Saved(Archive&)` serves writing and reading; a name that the file lacks keeps its value.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace server {

// Takes numbers, enumerations, texts, anything with a `Saved` member, and optionals, pairs, vectors, sets and maps of
// these: `void Saved(Archive& save) { save("level", m_level)("worn", m_worn); }`
class Archive {
public:
    using Visitor = std::function<void(Archive&)>;

    static std::string Write(const Visitor& visit);
    // Throws when the text is not what `Write` made of the same names.
    static void Read(const std::string& text, const Visitor& visit);

    bool Has(const std::string& name) const;

    template <typename T>
    Archive& operator()(const std::string& name, T& value) {
        if (!m_isReading || Has(name)) Member(name).Visit(value);
        return *this;
    }

private:
    Archive(nlohmann::json& node, bool isReading) : m_node(node), m_isReading(isReading) {}

    Archive Member(const std::string& name);
    Archive Item(size_t index);
    size_t ListOf(size_t count);  // gives the count that the file has when reading
    void BeginRecord();

    void Visit(int64_t& value);
    void Visit(double& value);
    void Visit(bool& value);
    void Visit(std::string& value);

    template <typename T>
    void Visit(T& value) {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            auto wide = static_cast<int64_t>(value);
            Visit(wide);
            value = static_cast<T>(wide);
        } else {
            BeginRecord();
            value.Saved(*this);
        }
    }

    template <typename First, typename Second>
    void Visit(std::pair<First, Second>& pair) {
        ListOf(2);
        Item(0).Visit(pair.first);
        Item(1).Visit(pair.second);
    }

    template <typename T>
    void Visit(std::vector<T>& list) {
        if (m_isReading) list.clear();
        list.resize(ListOf(list.size()));
        for (size_t index = 0; index < list.size(); ++index) Item(index).Visit(list[index]);
    }

    template <typename T>
    void Visit(std::optional<T>& value) {
        if (m_isReading) value.reset();
        if (ListOf(value ? 1 : 0) == 0) return;
        Item(0).Visit(value ? *value : value.emplace());
    }

    template <typename T>
    void Visit(std::set<T>& set) {
        VisitAsList<T>(set);
    }

    template <typename Key, typename Value>
    void Visit(std::map<Key, Value>& map) {
        VisitAsList<std::pair<Key, Value>>(map);
    }

    template <typename Element, typename Container>
    void VisitAsList(Container& container) {
        std::vector<Element> list(container.begin(), container.end());
        Visit(list);
        if (m_isReading) container = Container(list.begin(), list.end());
    }

    nlohmann::json& m_node;
    bool m_isReading;
};

}  // namespace server
