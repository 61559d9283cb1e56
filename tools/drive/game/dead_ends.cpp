#include "drive/game/dead_ends.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/graphics/image.h"
#include "platform/graphics/raster_cache.h"
#include "platform/input/reach.h"
#include "view/common/dialogs.h"
#include "view/core/view.h"

namespace drive {
namespace {

constexpr int kPatienceFrames = 60 * 60;
// A fade or a cut between two screens may be one colour for a moment, never for long.
constexpr int kBlankPatienceFrames = 10 * 60;
// Drawing is slow under the sanitizers: the screen is looked at every two seconds.
constexpr int kFramesBetweenLooks = 2 * 60;

}  // namespace

void DeadEnds::Watch(const std::string& last, bool canTouch) {
    ++m_frames;
    m_waitingFrames = view::FindPopup(view::VWaiting::NAME) ? m_waitingFrames + 1 : 0;
    if (m_waitingFrames > kPatienceFrames) Fail("the spinner never left", last);
    m_untouchableFrames = canTouch ? 0 : m_untouchableFrames + 1;
    if (m_untouchableFrames > kPatienceFrames) Fail("no control could be touched for a minute", last);

    const platform::LayerPtr mask = m_mask.lock();
    if (!mask || !mask->IsOnScene()) {
        m_maskFrames = 0;
    } else if (++m_maskFrames > kPatienceFrames) {
        Fail(fmt::format("for a minute every touch went to a mask ({}) and to nothing else",
                         mask->Name().empty() ? "unnamed" : mask->Name()),
             last);
    }

    if (m_frames % kFramesBetweenLooks != 0) return;
    if (!LooksBlank()) {
        m_blankFrames = 0;
    } else if ((m_blankFrames += kFramesBetweenLooks) > kBlankPatienceFrames) {
        Fail("the screen stayed blank", last);
    }
}

void DeadEnds::Touched() {
    const std::vector<platform::LayerPtr> claimants = m_game.LastClaimants();
    const bool masked = claimants.size() == 1 && platform::IsModal(*claimants.front());
    if (!masked) {
        m_mask.reset();
    } else if (m_mask.lock() != claimants.front()) {
        m_mask = claimants.front();
        m_maskFrames = 0;
    }
}

// One colour from corner to corner; a picture still being painted is no proof of anything.
bool DeadEnds::LooksBlank() const {
    platform::Engine& engine = platform::Engine::Current();
    const std::vector<platform::Pixel>& pixels = engine.Render().Pixels();
    if (!engine.Rasters().IsSettled()) return false;
    return std::ranges::adjacent_find(pixels, std::not_equal_to{}) == pixels.end();
}

void DeadEnds::Fail(std::string_view what, const std::string& last) const {
    throw Failure(fmt::format("{}, until {}; on screen: {}", what, last, fmt::join(m_game.Texts(), " | ")));
}

}  // namespace drive
