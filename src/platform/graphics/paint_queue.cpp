/*
 * Paints queued jobs on up to three background threads. Add and Hurry put jobs into one deque and
 * Dispose hands over rasters, while the threads in Work sleep on m_added until either list holds
 * something. A job is painted by whoever calls Finish first, a queue thread or the one that needs
 * the pixels. The mutex guards the two lists and is released before a painting begins.
 */
#include "platform/graphics/paint_queue.h"

#include <SDL_thread.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/script_error.h"

namespace platform {
namespace {

constexpr unsigned kMostThreads = 3;

// One clear pixel stays around the ink, so that a turned or stretched edge is smooth.
Raster Trimmed(Image image) {
    const PixelBox ink = image.InkBox();
    const PixelBox kept = PixelBox{ink.left - 1, ink.top - 1, ink.right + 1, ink.bottom + 1}.Within(image.Box());
    if (kept.Width() < image.Width() || kept.Height() < image.Height()) image = image.Cropped(kept);
    const bool opaque = image.IsOpaque();
    return {.image = std::move(image), .left = kept.left, .top = kept.top, .opaque = opaque};
}

}  // namespace

void PaintJob::Finish() {
    // Later callers block here until the first is done. The exception is stored, because call_once
    // would let the next caller paint again after one that escaped.
    std::call_once(m_once, [this] {
        m_started.store(true, std::memory_order_release);
        try {
            m_result = Trimmed(m_painter(m_scale));
            m_painted.store(true, std::memory_order_release);
        } catch (const std::exception&) {
            m_failure = std::current_exception();
        }
    });
}

void PaintJob::DeliverTo(Raster& raster) {
    Finish();
    if (m_failure) base::Protected([this] { std::rethrow_exception(m_failure); });
    // The pixels are moved out, so a job can deliver them only once.
    raster.image = std::move(m_result.image);
    raster.left = m_result.left;
    raster.top = m_result.top;
    raster.opaque = m_result.opaque;
}

PaintQueue::PaintQueue() {
    // 4 hardware threads give 2, 16 give 3, and an unknown number, reported as 0, gives 1.
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, kMostThreads);
    for (unsigned i = 0; i < count; ++i) m_threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

void PaintQueue::Add(const std::shared_ptr<PaintJob>& job, bool urgent) {
    const std::lock_guard lock(m_mutex);
    m_jobs.insert(urgent ? m_jobs.begin() : m_jobs.end(), job);
    m_added.notify_one();
}

void PaintQueue::Hurry(const std::shared_ptr<PaintJob>& job) {
    if (!job->IsStarted() && job->MarkHurried()) Add(job, true);
}

void PaintQueue::Dispose(std::vector<RasterPtr> rasters) {
    const std::lock_guard lock(m_mutex);
    std::move(rasters.begin(), rasters.end(), std::back_inserter(m_disposals));
    m_added.notify_one();
}

void PaintQueue::Work(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::unique_lock lock(m_mutex);
        if (!m_added.wait(lock, stop, [this] { return !m_jobs.empty() || !m_disposals.empty(); })) break;
        if (!m_disposals.empty()) {
            std::vector<RasterPtr> disposals = std::exchange(m_disposals, {});
            // The rasters are freed at the end of this block, after the unlock, so that Add need
            // not wait for it.
            lock.unlock();
            continue;
        }
        const std::shared_ptr<PaintJob> job = m_jobs.front().lock();
        m_jobs.pop_front();
        lock.unlock();
        // A hurried job is queued twice; this drops the later entry.
        if (job && !job->IsStarted()) job->Finish();
    }
    // SDL keeps an error text for each thread, and frees it by itself only for threads that it started.
    SDL_TLSCleanup();
}

}  // namespace platform
