#include "platform/graphics/damage.h"

#include <algorithm>

#include "platform/graphics/blit.h"

namespace platform {
namespace {

// How far ahead the lists are searched for the next command that they share again.
constexpr size_t kLookAhead = 64;
// Past this share of the output, or this many boxes, the whole frame is painted.
constexpr double kMostShare = 0.5;
constexpr size_t kMostBoxes = 48;
// Boxes that would cover this few more pixels together than apart are painted as one.
constexpr long kJoiningSlack = 4096;

long Area(const PixelBox& box) {
    return box.IsEmpty() ? 0 : static_cast<long>(box.Width()) * box.Height();
}

PixelBox Union(const PixelBox& first, const PixelBox& second) {
    return {std::min(first.left, second.left), std::min(first.top, second.top), std::max(first.right, second.right),
            std::max(first.bottom, second.bottom)};
}

// The pixels that a command can touch, with one more all round: a picture within a pixel of a true copy is moved onto
// whole pixels when it is drawn.
PixelBox BoxOf(const DrawCommand& command, const Viewport& viewport) {
    if (command.use == DrawCommand::Use::Upcoming) return {};
    const Rect own{0, 0, command.picture.rect.width, command.picture.rect.height};
    const PixelBox box = RoundToPixels((viewport.transform * command.transform).Apply(own));
    const PixelBox within =
        command.clip ? RoundToPixels(viewport.transform.Apply(*command.clip)).Within(viewport.box) : viewport.box;
    return PixelBox{box.left - 1, box.top - 1, box.right + 1, box.bottom + 1}.Within(within);
}

// Adds the box, joined with any that it lies close to.
void Add(std::vector<PixelBox>& boxes, PixelBox box) {
    if (box.IsEmpty()) return;
    for (bool joined = true; joined;) {
        joined = false;
        for (auto other = boxes.begin(); other != boxes.end(); ++other) {
            const PixelBox both = Union(box, *other);
            if (Area(both) > Area(box) + Area(*other) + kJoiningSlack) continue;
            box = both;
            boxes.erase(other);
            joined = true;
            break;
        }
    }
    boxes.push_back(box);
}

size_t Find(const DrawList& list, size_t from, const DrawCommand& command) {
    const size_t end = std::min(list.size(), from + kLookAhead);
    for (size_t at = from; at < end; ++at) {
        if (list[at] == command) return at - from;
    }
    return kLookAhead;
}

}  // namespace

// Outside the boxes only the commands that both lists share in the same order draw, so there the frames agree. The
// commands that are not shared are found by walking the lists side by side: a command put in, taken out or changed
// is passed over until they agree again.
std::optional<std::vector<PixelBox>> Damage(const DrawList& before, const DrawList& after, const Viewport& viewport) {
    std::vector<PixelBox> boxes;
    const auto changed = [&](const DrawCommand& command) { Add(boxes, BoxOf(command, viewport)); };
    size_t i = 0, j = 0;
    while (i < before.size() && j < after.size()) {
        if (before[i] == after[j]) {
            ++i, ++j;
            continue;
        }
        const size_t taken = Find(before, i + 1, after[j]) + 1;
        const size_t put = Find(after, j + 1, before[i]) + 1;
        if (taken <= kLookAhead && taken <= put) {
            for (const size_t end = i + taken; i < end; ++i) changed(before[i]);
        } else if (put <= kLookAhead) {
            for (const size_t end = j + put; j < end; ++j) changed(after[j]);
        } else {
            changed(before[i++]);
            changed(after[j++]);
        }
    }
    for (; i < before.size(); ++i) changed(before[i]);
    for (; j < after.size(); ++j) changed(after[j]);

    long area = 0;
    for (const PixelBox& box : boxes) area += Area(box);
    if (boxes.size() > kMostBoxes || area > kMostShare * Area(viewport.box)) return std::nullopt;
    return boxes;
}

}  // namespace platform
