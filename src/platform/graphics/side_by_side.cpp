#include "platform/graphics/side_by_side.h"

#include <algorithm>

#include "base/script_error.h"

namespace platform {
namespace {

constexpr unsigned kMostCores = 4;

// The state's fields, from the lowest bit: the next part, the count of parts, and the run.
constexpr int kCountShift = 20;
constexpr int kRunShift = 40;
constexpr uint64_t kPartMask = (uint64_t{1} << kCountShift) - 1;

uint64_t NextPart(uint64_t state) {
    return state & kPartMask;
}

uint64_t CountOf(uint64_t state) {
    return (state >> kCountShift) & kPartMask;
}

}  // namespace

SideBySide& SideBySide::Shared() {
    static SideBySide shared(static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, kMostCores)) - 1);
    return shared;
}

SideBySide::SideBySide(int threads) {
    for (int index = 0; index < threads; ++index)
        m_threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

SideBySide::~SideBySide() {
    for (std::jthread& thread : m_threads) thread.request_stop();
    m_state.fetch_add(uint64_t{1} << kRunShift, std::memory_order_release);
    m_state.notify_all();
}

void SideBySide::Run(int count, const std::function<void(int)>& part) {
    if (count <= 0) return;
    if (static_cast<uint64_t>(count) > kPartMask) base::Raise("{} parts are more than a run can hold", count);
    // One run at a time, whichever thread asks.
    const std::lock_guard one(m_runMutex);
    m_part = &part;
    m_finished.store(0, std::memory_order_relaxed);
    const uint64_t run = (m_state.load(std::memory_order_relaxed) >> kRunShift) + 1;
    const uint64_t state = run << kRunShift | static_cast<uint64_t>(count) << kCountShift;
    m_state.store(state, std::memory_order_release);
    m_state.notify_all();
    TakeParts(state);
    for (int finished = m_finished.load(std::memory_order_acquire); finished != count;
         finished = m_finished.load(std::memory_order_acquire)) {
        m_finished.wait(finished, std::memory_order_acquire);
    }
    m_part = nullptr;
}

uint64_t SideBySide::TakeParts(uint64_t state) {
    while (NextPart(state) < CountOf(state)) {
        if (!m_state.compare_exchange_weak(state, state + 1, std::memory_order_acq_rel, std::memory_order_acquire))
            continue;
        // The run cannot end, nor the part change, before this part is done.
        (*m_part)(static_cast<int>(NextPart(state)));
        const int count = static_cast<int>(CountOf(state));
        if (m_finished.fetch_add(1, std::memory_order_acq_rel) + 1 == count) m_finished.notify_one();
        state = m_state.load(std::memory_order_acquire);
    }
    return state;
}

void SideBySide::Work(const std::stop_token& stop) {
    uint64_t state = m_state.load(std::memory_order_acquire);
    while (!stop.stop_requested()) {
        m_state.wait(TakeParts(state), std::memory_order_acquire);
        state = m_state.load(std::memory_order_acquire);
    }
}

}  // namespace platform
