#include "platform/graphics/side_by_side.h"

#include <algorithm>

namespace platform {
namespace {

constexpr unsigned kMostCores = 4;

}  // namespace

SideBySide::Parts::Parts(int count)
    : m_count(std::max(count, 0)), m_states(std::make_unique<std::atomic<State>[]>(m_count)) {}

bool SideBySide::Parts::IsKept(int part) const {
    return m_states[part].load(std::memory_order_relaxed) != kOpen;
}

void SideBySide::Parts::Finish(int part) noexcept {
    Do(part);
    State open = kOpen;
    if (!m_states[part].compare_exchange_strong(open, kKeeping, std::memory_order_acquire)) return;
    Keep(part);
    m_states[part].store(kKept, std::memory_order_release);
    if (m_kept.fetch_add(1, std::memory_order_acq_rel) + 1 == m_count) m_kept.notify_all();
}

int SideBySide::Parts::Held() const {
    const int taken = std::min(m_next.load(std::memory_order_acquire), m_count);
    for (int part = 0; part < taken; ++part)
        if (!IsKept(part)) return part;
    return -1;
}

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
    m_runs.fetch_add(1, std::memory_order_release);
    m_runs.notify_all();
}

void SideBySide::Run(const std::shared_ptr<Parts>& parts) {
    if (parts->Count() == 0) return;
    // One run at a time, whichever thread asks.
    const std::lock_guard one(m_runMutex);
    m_current.store(parts, std::memory_order_release);
    m_runs.fetch_add(1, std::memory_order_release);
    m_runs.notify_all();
    TakeParts(*parts);
    // The parts still held are done again, the oldest first: the thread holding it may have been put aside.
    for (int kept = parts->m_kept.load(std::memory_order_acquire); kept != parts->Count();
         kept = parts->m_kept.load(std::memory_order_acquire)) {
        if (const int held = parts->Held(); held >= 0)
            parts->Finish(held);
        else
            parts->m_kept.wait(kept, std::memory_order_acquire);
    }
    m_current.store(nullptr, std::memory_order_release);
}

void SideBySide::TakeParts(Parts& parts) {
    for (int part = parts.m_next.fetch_add(1, std::memory_order_acq_rel); part < parts.Count();
         part = parts.m_next.fetch_add(1, std::memory_order_acq_rel)) {
        parts.Finish(part);
    }
}

void SideBySide::Work(const std::stop_token& stop) {
    // Counted from before the threads start, so that one that starts late still takes part in the first run.
    uint32_t seen = 0;
    while (!stop.stop_requested()) {
        m_runs.wait(seen, std::memory_order_acquire);
        seen = m_runs.load(std::memory_order_acquire);
        // A run that has ended is gone, and one that began since is as good.
        if (const std::shared_ptr<Parts> parts = m_current.load(std::memory_order_acquire)) TakeParts(*parts);
    }
}

}  // namespace platform
