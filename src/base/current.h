// The way to the one live object of a kind, such as the engine or the event bus, without handing it to every screen.
#pragma once

#include <typeinfo>
#include <utility>

#include "base/script_error.h"

namespace base {

// Derive T from Current<T>: `T::Instance()` is then the newest T, from its construction to its destruction.
template <typename T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static bool Exists() { return s_current != nullptr; }
    static T& Instance() {
        if (!s_current) Raise("there is no {}", typeid(T).name());
        return static_cast<T&>(*s_current);
    }

protected:
    Current() : m_outer(std::exchange(s_current, this)) {}
    ~Current() { s_current = m_outer; }

private:
    static inline Current* s_current = nullptr;
    Current* m_outer;
};

}  // namespace base
