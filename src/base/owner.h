// Lifetime, solved once: every listener, timer and pending answer belongs to an owner and is skipped once it is gone.
#pragma once

#include <memory>
#include <utility>

namespace base {

// Tells whether an owner still exists, without keeping it. A default handle is of nobody, and so never alive.
class OwnerHandle {
public:
    OwnerHandle() = default;

    bool Alive() const { return !m_life.expired(); }

private:
    friend class Owner;
    explicit OwnerHandle(std::weak_ptr<const void> life) : m_life(std::move(life)) {}

    std::weak_ptr<const void> m_life;
};

// A base class (virtual where two roads lead to it), or a member that bounds a shorter life.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    OwnerHandle Handle() const {
        if (!m_life) m_life = std::make_shared<char>();
        return OwnerHandle(m_life);
    }

    // `function`, made to do nothing once this owner is gone. It may then capture `this` freely.
    template <typename Function>
    auto Guard(Function function) const {
        return [handle = Handle(), function = std::move(function)]<typename... Args>(
                   Args&&... args) mutable -> std::void_t<std::invoke_result_t<Function&, Args...>> {
            if (handle.Alive()) function(std::forward<Args>(args)...);
        };
    }

    // Cancels everything that belongs to this owner so far, as its destruction would.
    void Disown() { m_life.reset(); }

private:
    mutable std::shared_ptr<const void> m_life;
};

}  // namespace base
