// The parameters of a notification or of a return entry.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

#include "base/geometry.h"

namespace view {
struct ScreenClass;
}

namespace common {

// One value of any kind, or absent. A record travels as a shared_ptr.
class Param {
public:
    using Callback = std::function<void()>;

    Param() = default;
    // An absent value still takes up its position, so the parameters after it keep theirs.
    Param(std::nullopt_t) {}
    // The text must not be null, because std::string is built from it directly.
    Param(const char* text) : m_value(std::string(text)) {}
    Param(std::string text) : m_value(std::move(text)) {}
    Param(base::Point point) : m_value(point) {}
    Param(const view::ScreenClass* screen) : m_value(screen) {}

    template <typename T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T> Param(T number) {
        // Tested first because bool is an arithmetic type too, and it has to stay a kind of its
        // own. Enums join the whole numbers: MGR_TAG::CHAT is stored as 4 and can be read with Int
        // or Enum.
        if constexpr (std::is_same_v<T, bool>) {
            m_value = number;
        } else if constexpr (std::is_floating_point_v<T>) {
            m_value = static_cast<double>(number);
        } else {
            m_value = static_cast<int64_t>(number);
        }
    }

    // Takes what can be called without arguments. An empty std::function leaves the parameter
    // absent, so a stored callback can be called.
    template <std::invocable Function>
    Param(Function function) {
        if (Callback callback = std::move(function)) m_value = std::move(callback);
    }

    // Stores the value inside under its own kind, or an absent parameter for an empty optional.
    template <typename T>
    Param(const std::optional<T>& value) : Param(value ? Param(*value) : Param()) {}

    template <typename T>
    Param(std::shared_ptr<T> record) {
        // Const is dropped and typeid ignores it, so a shared_ptr<const T> is read back with
        // Record<T>. The type kept is the pointer's declared one: a derived object passed as a
        // pointer to its base must be read as the base.
        if (record) m_value = Record{std::const_pointer_cast<std::remove_const_t<T>>(record), &typeid(T)};
    }

private:
    friend class Params;

    struct Record {
        // Shares ownership, and still destroys the object as its real type although the pointer is
        // void.
        std::shared_ptr<void> m_pointer;
        const std::type_info* m_type;
    };

    // std::monostate comes first, so a default Param is absent.
    std::variant<std::monostate, bool, int64_t, double, std::string, base::Point, Callback, const view::ScreenClass*,
                 Record>
        m_value;
};

// Positions count from 1. A parameter that is absent, or of another kind, reads as the fallback.
class Params {
public:
    Params() = default;
    Params(std::initializer_list<Param> values) : m_values(values) {}

    void Append(Param value) { m_values.push_back(std::move(value)); }

    // Absent parameters count too.
    int Count() const { return static_cast<int>(m_values.size()); }
    const Param& At(int position) const;
    // True for a value of any kind, so a reader of another kind can still give its fallback.
    bool Has(int position) const { return !Get<std::monostate>(position); }

    std::optional<int> FindInt(int position) const;
    std::optional<int64_t> FindInt64(int position) const;
    std::optional<double> FindNumber(int position) const;
    std::optional<base::Point> FindPoint(int position) const;

    // The fallback replaces a missing number, not a zero: a stored 0 reads as 0.
    int Int(int position, int fallback = 0) const { return FindInt(position).value_or(fallback); }
    int64_t Int64(int position, int64_t fallback = 0) const { return FindInt64(position).value_or(fallback); }
    double Number(int position, double fallback = 0) const { return FindNumber(position).value_or(fallback); }
    bool Bool(int position, bool fallback = false) const;
    std::string Text(int position, const std::string& fallback = "") const;
    Param::Callback Callback(int position) const;
    const view::ScreenClass* Screen(int position) const;

    template <typename E>
    E Enum(int position, E fallback = {}) const {
        // Goes through Int, so the number is not checked against the enumerators of E.
        return static_cast<E>(Int(position, static_cast<int>(fallback)));
    }

    template <typename T>
    std::shared_ptr<T> Record(int position) const {
        const auto* record = Get<Param::Record>(position);
        // The types must match exactly, since a void pointer may only be cast back to the type it
        // came from.
        return record && *record->m_type == typeid(T) ? std::static_pointer_cast<T>(record->m_pointer) : nullptr;
    }

private:
    template <typename T>
    const T* Get(int position) const {
        // Points into the stored value, or is null for another kind, so it lasts no longer than
        // the parameter does.
        return std::get_if<T>(&At(position).m_value);
    }

    std::vector<Param> m_values;
};

}  // namespace common
