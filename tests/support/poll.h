// Waits, without running frames, for what other threads do: a painting, a freeing.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace test {

// Whether it came true within the time.
inline bool PollUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}

}  // namespace test
