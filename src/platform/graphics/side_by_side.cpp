#include "platform/graphics/side_by_side.h"

#include <algorithm>

namespace platform {
namespace {

constexpr unsigned kMostCores = 4;

}  // namespace

SideBySide& SideBySide::Shared() {
    static SideBySide shared(static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, kMostCores)) - 1);
    return shared;
}

SideBySide::SideBySide(int threads) {
    for (int index = 0; index < threads; ++index)
        m_threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

void SideBySide::Run(int count, const std::function<void(int)>& part) {
    // One run at a time, whichever thread asks.
    const std::lock_guard one(m_runMutex);
    std::unique_lock lock(m_mutex);
    m_part = &part;
    m_count = count;
    m_next = m_finished = 0;
    ++m_round;
    m_start.notify_all();
    TakeParts(lock);
    m_done.wait(lock, [this] { return m_finished == m_count; });
    m_part = nullptr;
    m_count = m_next = m_finished = 0;
}

void SideBySide::TakeParts(std::unique_lock<std::mutex>& lock) {
    while (m_next < m_count) {
        const int index = m_next++;
        const std::function<void(int)>& part = *m_part;
        lock.unlock();
        part(index);
        lock.lock();
        if (++m_finished == m_count) m_done.notify_one();
    }
}

void SideBySide::Work(const std::stop_token& stop) {
    unsigned seen = 0;
    std::unique_lock lock(m_mutex);
    while (m_start.wait(lock, stop, [&] { return m_round != seen; })) {
        seen = m_round;
        TakeParts(lock);
    }
}

}  // namespace platform
