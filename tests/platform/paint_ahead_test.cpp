#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "platform/graphics/raster_cache.h"
#include "support/poll.h"

namespace platform {
namespace {

// Pictures that take a while to paint, and note the order in which their paintings begin.
class PaintAheadTest : public ::testing::Test {
protected:
    TexturePtr Slow(int index) {
        return Texture::Make(
            {10, 10},
            [this, index](double scale) {
                {
                    const std::lock_guard lock(m_mutex);
                    m_begun.push_back(index);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                return Image(PixelsFor(10, scale), PixelsFor(10, scale), kBlack);
            },
            Texture::Thread::Any);
    }

    void WaitForAll(RasterCache& rasters, const std::vector<TexturePtr>& textures) {
        for (const TexturePtr& texture : textures) test::PollUntil([&] { return rasters.IsPainted(texture); });
    }

    std::vector<int> Begun() {
        const std::lock_guard lock(m_mutex);
        return m_begun;
    }

    std::mutex m_mutex;
    std::vector<int> m_begun;
};

// The next frames of a running animation go before what was asked for long before them, which would otherwise be
// painted first and leave the frame that shows them to paint them itself.
TEST_F(PaintAheadTest, WhatIsSoonToBeShownIsPaintedBeforeWhatWasAskedForEarlier) {
    RasterCache rasters;
    std::vector<TexturePtr> textures;
    for (int index = 0; index < 10; ++index) {
        textures.push_back(Slow(index));
        rasters.PaintAhead(textures.back(), 1, false);
    }
    rasters.PaintAhead(textures.back(), 1, false, true);
    WaitForAll(rasters, textures);
    const std::vector<int> begun = Begun();
    ASSERT_EQ(begun.size(), textures.size());
    EXPECT_LT(std::ranges::find(begun, 9) - begun.begin(), std::ranges::find(begun, 8) - begun.begin());
}

TEST_F(PaintAheadTest, APictureIsPaintedOnceHoweverOftenItIsHurried) {
    RasterCache rasters;
    const TexturePtr texture = Slow(1);
    for (int times = 0; times < 5; ++times) rasters.PaintAhead(texture, 1, false, true);
    WaitForAll(rasters, {texture});
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(Begun(), std::vector<int>{1});
}

// What a frame waits for is painted side by side even while every painting thread is busy: each of these two
// pictures is painted only once the other has begun, which one thread painting them in turn would never see.
TEST_F(PaintAheadTest, WhatAFrameWaitsForIsPaintedSideBySide) {
    RasterCache rasters;
    std::atomic<bool> release = false;
    std::atomic<int> busy = 0;
    std::vector<TexturePtr> blockers;
    for (int index = 0; index < 3; ++index) {
        blockers.push_back(Texture::Make(
            {10, 10},
            [&](double) {
                ++busy;
                while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return Image(10, 10, kBlack);
            },
            Texture::Thread::Any));
        rasters.PaintAhead(blockers.back(), 1, true);
    }
    // As many as there are painting threads.
    const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1U, 3U));
    ASSERT_TRUE(test::PollUntil([&] { return busy >= threads; }));

    std::atomic<int> begun = 0;
    std::atomic<bool> together = true;
    const auto meeting = [&] {
        return Texture::Make(
            {10, 10},
            [&](double) {
                ++begun;
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
                while (begun < 2 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
                if (begun < 2) together = false;
                return Image(10, 10, kBlack);
            },
            Texture::Thread::Any);
    };
    const std::vector<TexturePtr> awaited{meeting(), meeting()};
    rasters.BeginFrame(1);
    for (const TexturePtr& texture : awaited) rasters.PaintAhead(texture, 1, true, false, true);
    rasters.PaintAwaited();
    for (const TexturePtr& texture : awaited) EXPECT_TRUE(rasters.IsPainted(texture));
    EXPECT_TRUE(together);
    rasters.EndFrame();
    release = true;
    WaitForAll(rasters, blockers);
}

// Pixels that make room for others are given back on a painting thread, but given back all the same.
TEST_F(PaintAheadTest, ThePixelsLetGoAreFreed) {
    RasterCache rasters;
    const auto screenful = [] {
        return Texture::Make(
            kDesignSize, [](double) { return Image(960, 640, kBlack); }, Texture::Thread::Any);
    };
    std::vector<TexturePtr> textures{screenful()};
    rasters.BeginFrame(1);
    rasters.PaintAhead(textures.front(), 1, true);
    const std::weak_ptr<Raster> first = rasters.Get(textures.front(), 1, Sharpness::Exact);
    rasters.EndFrame();
    for (int frame = 0; frame < 20; ++frame) {
        rasters.BeginFrame(1);
        rasters.Get(textures.emplace_back(screenful()), 1, Sharpness::Exact);
        rasters.EndFrame();
    }
    EXPECT_TRUE(test::PollUntil([&] { return first.expired(); }));
}

}  // namespace
}  // namespace platform
