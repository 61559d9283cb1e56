// Cooperative tasks: coroutines that await one another and pause until somebody outside resumes them.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace base {

// Owns its coroutine, which runs from `Start` or from being awaited. Destroying a paused task cancels it, together
// with the tasks that it awaits.
class [[nodiscard]] Task {
public:
    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                return self.promise().m_caller;
            }
        };

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { m_failure = std::current_exception(); }

        std::coroutine_handle<> m_caller = std::noop_coroutine();
        std::exception_ptr m_failure;
    };

    Task(Task&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Task& operator=(Task other) noexcept {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~Task() {
        if (m_frame) m_frame.destroy();
    }

    // Runs up to the first pause, or to the end.
    void Start() { m_frame.resume(); }
    bool Done() const { return m_frame.done(); }

    // Throws the exception that ended the task, if one did.
    void Rethrow() const {
        if (m_frame.promise().m_failure) std::rethrow_exception(m_frame.promise().m_failure);
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        m_frame.promise().m_caller = caller;
        return m_frame;
    }
    void await_resume() const { Rethrow(); }

private:
    explicit Task(std::coroutine_handle<promise_type> frame) : m_frame(frame) {}

    std::coroutine_handle<promise_type> m_frame;
};

// Ends one pause. Only the first call among all copies counts, and none once the task is gone.
class ResumeToken {
public:
    ResumeToken() = default;

    void operator()() const {
        const auto state = m_state.lock();
        if (state && !std::exchange(state->m_released, true) && state->m_waiter) state->m_waiter.resume();
    }

private:
    friend class Pause;
    struct State {
        std::coroutine_handle<> m_waiter;
        bool m_released = false;
    };

    explicit ResumeToken(std::weak_ptr<State> state) : m_state(std::move(state)) {}

    std::weak_ptr<State> m_state;
};

// A local of a task: hand out its token, then await it. A token used before the await lets the task go straight on.
class Pause {
public:
    ResumeToken Token() const { return ResumeToken(m_state); }

    bool await_ready() const { return m_state->m_released; }
    void await_suspend(std::coroutine_handle<> waiter) const { m_state->m_waiter = waiter; }
    void await_resume() const {}

private:
    std::shared_ptr<ResumeToken::State> m_state = std::make_shared<ResumeToken::State>();
};

}  // namespace base
