#include "platform/graphics/raster_cache.h"

#include <SDL_thread.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/graphics/paint_queue.h"

namespace platform {
namespace {

constexpr double kLongestSide = 8192;
constexpr double kMostPixels = 16e6;
// How far a raster may be enlarged, for the time being, before the blur shows.
constexpr double kMostEnlargement = 1.5;
// The budget, in screenfuls of pixels.
constexpr double kScreenfuls = 12;
// Threads that help to paint what a frame waits for, besides the one that waits.
constexpr size_t kMostAwaitedHelpers = 3;

double LongerSide(const Texture& texture) {
    return std::max({texture.GetSize().width, texture.GetSize().height, 1.0});
}

double Affordable(const Texture& texture, double scale) {
    const double area = std::max(texture.GetSize().width * texture.GetSize().height, 1.0);
    return std::min({scale, kLongestSide / LongerSide(texture), std::sqrt(kMostPixels / area)});
}

// Pixels that are painted ahead may never be fetched, so they count too, at their untrimmed size.
size_t PixelCount(const Raster& raster, const Texture& texture) {
    if (!raster.job) return raster.image.Pixels().size();
    return static_cast<size_t>(PixelsFor(texture.GetSize().width, raster.scale)) *
           PixelsFor(texture.GetSize().height, raster.scale);
}

// Showing it need not wait for a painting.
bool HasPixels(const RasterPtr& raster) {
    return !raster->job || raster->job->IsPainted();
}

// The raster within half a pixel of that scale, if any.
RasterPtr AtScale(const std::vector<RasterPtr>& rasters, const Texture& texture, double scale) {
    for (const RasterPtr& raster : rasters) {
        if (std::abs(raster->scale - scale) * LongerSide(texture) < 0.5) return raster;
    }
    return nullptr;
}

RasterPtr SmallestUsable(const std::vector<RasterPtr>& rasters, double scale) {
    RasterPtr best;
    for (const RasterPtr& raster : rasters) {
        if (raster->scale * kMostEnlargement >= scale && (!best || raster->scale < best->scale)) best = raster;
    }
    return best;
}

}  // namespace

RasterCache::RasterCache() = default;
RasterCache::~RasterCache() = default;

RasterCache::Entry& RasterCache::EntryOf(const TexturePtr& texture) {
    Entry& entry = m_entries[texture.get()];
    // The weak pointer also keeps the address from being given to another texture.
    if (entry.texture.expired()) entry = {.texture = texture};
    return entry;
}

RasterPtr RasterCache::Get(const TexturePtr& texture, double scale, Sharpness sharpness) {
    RasterPtr raster = Choose(EntryOf(texture), *texture, Affordable(*texture, scale), sharpness);
    if (raster->job) std::exchange(raster->job, nullptr)->DeliverTo(*raster);
    raster->lastUse = m_frame;
    return raster;
}

void RasterCache::PaintAhead(const TexturePtr& texture, double scale, bool urgent, bool soon, bool awaited) {
    if (!texture->PaintsOnAnyThread()) {
        // Its own painting waits for the game thread, but what it is painted from need not.
        const double affordable = Affordable(*texture, scale);
        if (texture->IsPaintedFromOthers() && !SmallestUsable(EntryOf(texture).rasters, affordable))
            texture->Prepare(affordable);
        return;
    }
    Entry& entry = EntryOf(texture);
    // What is on show already may be zooming, and is left to settle.
    const RasterPtr ready = urgent && !entry.rasters.empty()
                                ? entry.rasters.back()
                                : SmallestUsable(entry.rasters, Affordable(*texture, scale));
    if (!m_queue) m_queue = std::make_unique<PaintQueue>();
    if (ready) {
        ready->lastUse = m_frame;
        if (soon && ready->job) m_queue->Hurry(ready->job);
    } else {
        m_queue->Add(AddRaster(entry, *texture, Affordable(*texture, scale))->job, urgent || soon);
    }
    // The one that Get will choose.
    if (const RasterPtr exact = awaited ? AtScale(entry.rasters, *texture, Affordable(*texture, scale)) : nullptr;
        exact && exact->job) {
        m_awaited.push_back(exact->job);
    }
}

void RasterCache::PaintAwaited() {
    std::vector<std::shared_ptr<PaintJob>> jobs = std::exchange(m_awaited, {});
    std::erase_if(jobs, [](const std::shared_ptr<PaintJob>& job) { return job->IsStarted(); });
    // A lone one is painted where it is shown.
    if (jobs.size() < 2) return;
    std::atomic<size_t> next = 0;
    const auto paint = [&] {
        for (size_t index = next++; index < jobs.size(); index = next++) jobs[index]->Finish();
    };
    std::vector<std::jthread> helpers;
    const size_t most = std::clamp<size_t>(std::thread::hardware_concurrency() / 4, 1, kMostAwaitedHelpers);
    try {
        while (helpers.size() + 1 < std::min(jobs.size(), most + 1)) {
            helpers.emplace_back([&] {
                paint();
                // SDL keeps an error text for each thread, and frees it by itself only for threads that it started.
                SDL_TLSCleanup();
            });
        }
    } catch (const std::system_error&) {
        // Without a thread to spare, what is left is painted here.
    }
    paint();
}

bool RasterCache::IsPainted(const TexturePtr& texture) const {
    const auto entry = m_entries.find(texture.get());
    return entry != m_entries.end() && !entry->second.texture.expired() &&
           std::ranges::any_of(entry->second.rasters, HasPixels);
}

bool RasterCache::IsReady(const TexturePtr& texture, double scale, Sharpness sharpness) const {
    const auto found = m_entries.find(texture.get());
    if (found == m_entries.end() || found->second.texture.expired()) return false;
    const Entry& entry = found->second;
    scale = Affordable(*texture, scale);
    // As Choose would choose.
    if (const RasterPtr exact = AtScale(entry.rasters, *texture, scale)) return HasPixels(exact);
    if (sharpness == Sharpness::Exact || entry.rasters.empty()) return false;
    if (sharpness == Sharpness::Settling && IsWishedLastFrame(entry, scale)) return false;
    const RasterPtr usable = SmallestUsable(entry.rasters, scale);
    return usable && HasPixels(usable);
}

RasterPtr RasterCache::Choose(Entry& entry, const Texture& texture, double scale, Sharpness sharpness) {
    if (RasterPtr exact = AtScale(entry.rasters, texture, scale)) return exact;
    if (sharpness == Sharpness::Exact) return AddRaster(entry, texture, scale);
    if (sharpness == Sharpness::Settling) {
        if (entry.rasters.empty() || WasWishedLastFrame(entry, scale)) return AddRaster(entry, texture, scale);
        m_settled = false;
    }
    if (RasterPtr usable = SmallestUsable(entry.rasters, scale)) return usable;
    return AddRaster(entry, texture, Affordable(texture, std::max(scale, m_outputScale)));
}

bool RasterCache::WasWishedLastFrame(Entry& entry, double scale) const {
    std::erase_if(entry.wishes, [&](const Wish& wish) { return wish.frame + 1 < m_frame; });
    const bool wished = IsWishedLastFrame(entry, scale);
    entry.wishes.push_back({scale, m_frame});
    return wished;
}

bool RasterCache::IsWishedLastFrame(const Entry& entry, double scale) const {
    return std::ranges::any_of(entry.wishes, [&](const Wish& wish) {
        return wish.frame + 1 == m_frame && std::abs(wish.scale - scale) < 1e-9;
    });
}

RasterPtr RasterCache::AddRaster(Entry& entry, const Texture& texture, double scale) {
    ++m_paintCount;
    auto job = std::make_shared<PaintJob>(texture.GetPainter(), scale);
    return entry.rasters.emplace_back(
        std::make_shared<Raster>(Raster{.scale = scale, .lastUse = m_frame, .job = std::move(job)}));
}

void RasterCache::BeginFrame(double outputScale) {
    ++m_frame;
    m_outputScale = outputScale;
    m_settled = true;
    m_awaited.clear();
}

void RasterCache::EndFrame() {
    std::vector<RasterPtr> gone;
    std::erase_if(m_entries, [&gone](auto& item) {
        if (!item.second.texture.expired()) return false;
        std::move(item.second.rasters.begin(), item.second.rasters.end(), std::back_inserter(gone));
        return true;
    });
    // What was painted ahead counts at its trimmed size from now on, not at the size it was expected to have.
    for (auto& [texture, entry] : m_entries) {
        for (const RasterPtr& raster : entry.rasters) {
            if (raster->job && raster->job->IsPainted()) std::exchange(raster->job, nullptr)->DeliverTo(*raster);
        }
    }
    EvictDownTo(
        static_cast<size_t>(kScreenfuls * kDesignSize.width * kDesignSize.height * m_outputScale * m_outputScale),
        gone);
    Dispose(std::move(gone));
}

// Giving back the pixels of a screenful of pictures takes milliseconds, which the frame need not wait for. What the
// graphics card holds goes back on this thread.
void RasterCache::Dispose(std::vector<RasterPtr> rasters) {
    if (!m_queue) return;
    std::erase_if(rasters, [](const RasterPtr& raster) { return raster.use_count() > 1 || raster->upload; });
    if (!rasters.empty()) m_queue->Dispose(std::move(rasters));
}

void RasterCache::EvictDownTo(size_t budget, std::vector<RasterPtr>& evicted) {
    std::vector<std::pair<uint64_t, size_t>> uses;
    size_t total = 0;
    for (const auto& [texture, entry] : m_entries) {
        for (const RasterPtr& raster : entry.rasters) {
            total += uses.emplace_back(raster->lastUse, PixelCount(*raster, *texture)).second;
        }
    }
    if (total <= budget) return;

    std::ranges::sort(uses);
    uint64_t stale = 0;
    for (const auto& [lastUse, pixels] : uses) {
        if (total <= budget || lastUse == m_frame) break;
        stale = lastUse;
        total -= pixels;
    }
    for (auto& [texture, entry] : m_entries) {
        std::vector<RasterPtr>& rasters = entry.rasters;
        const auto old = std::stable_partition(rasters.begin(), rasters.end(),
                                               [stale](const RasterPtr& raster) { return raster->lastUse > stale; });
        std::move(old, rasters.end(), std::back_inserter(evicted));
        rasters.erase(old, rasters.end());
    }
}

}  // namespace platform
