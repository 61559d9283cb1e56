// Paints textures on a few threads of its own, so that the frames of an animation are ready when their turn comes.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/graphics/raster_cache.h"

namespace platform {

// One texture at one scale, painted by whichever thread gets to it first.
class PaintJob {
public:
    PaintJob(Texture::Painter painter, double scale) : m_painter(std::move(painter)), m_scale(scale) {}

    // Paints, or waits for the thread that is doing so.
    void Finish();
    // True once the pixels are ready. A failed painting is reported only when its picture is shown.
    bool IsPainted() const { return m_painted.load(std::memory_order_acquire); }
    // True the first time only.
    bool MarkHurried() { return !m_hurried.exchange(true); }
    // A painting under way is not started again by another painting thread, which would only wait for it.
    bool IsStarted() const { return m_started.load(std::memory_order_acquire); }
    // Finishes and hands the pixels over. A failure is reported as a script error, and gives none.
    void DeliverTo(Raster& raster);

private:
    Texture::Painter m_painter;
    double m_scale;
    std::once_flag m_once;
    std::atomic<bool> m_painted = false;
    std::atomic<bool> m_hurried = false;
    std::atomic<bool> m_started = false;
    Raster m_result;
    std::exception_ptr m_failure;
};

class PaintQueue {
public:
    PaintQueue();

    // A job that nobody holds any more is skipped.
    void Add(const std::shared_ptr<PaintJob>& job, bool urgent);
    // Puts a job that is waiting its turn before all others, once; it is skipped where it stood.
    void Hurry(const std::shared_ptr<PaintJob>& job);
    // Lets go of the rasters on a painting thread, before the next painting.
    void Dispose(std::vector<RasterPtr> rasters);

private:
    void Work(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_added;
    std::deque<std::weak_ptr<PaintJob>> m_jobs;
    std::vector<RasterPtr> m_disposals;
    std::vector<std::jthread> m_threads;
};

}  // namespace platform
