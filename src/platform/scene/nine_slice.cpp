/*
 * Cuts a picture into three columns and three rows and stretches the nine cells into one texture
 * of the node's content size. Slice finds the cell edges along one axis in whole pixels, and
 * Stretch combines both axes and copies the cells. Draw makes the texture when there is none or
 * the size has changed; a new picture or new insets discard it.
 */
#include "platform/scene/nine_slice.h"

#include <algorithm>
#include <array>

#include "platform/assets/assets.h"
#include "platform/graphics/blit.h"
#include "platform/graphics/canvas.h"

namespace platform {
namespace {

// The four pixel edges of the three slices along one axis.
struct Slices {
    // Source edges count from the corner of the whole painted texture, target edges from 0 in the
    // stretched image.
    std::array<int, 4> source;
    std::array<int, 4> target;
};

// At scale 1, a length of 30 with borders of 10 stretched to 100 gives source edges 0, 10, 20, 30
// and target edges 0, 10, 90, 100.
Slices Slice(double start, double length, double before, double after, double stretchedLength, double scale) {
    const int first = RoundToPixel(start * scale);
    const int last = first + PixelsFor(length, scale);
    const int total = PixelsFor(stretchedLength, scale);
    // The middle keeps a pixel to stretch, and borders too wide for the size shrink together.
    const int head = std::clamp(RoundToPixel(before * scale), 0, last - first - 1);
    // The tail gets what the head has left: with a length of 30 and borders of 20 each, the head
    // is 20 and the tail 9.
    const int tail = std::clamp(RoundToPixel(after * scale), 0, last - first - 1 - head);
    const bool fits = head + tail <= total;
    // When the borders do not fit, they share the total in proportion and the middle vanishes: two
    // borders of 10 in a total of 12 meet at 6.
    const int headEnd = fits ? head : total * head / (head + tail);
    return {{first, first + head, last - tail, last}, {0, headEnd, fits ? total - tail : headEnd, total}};
}

Image Stretch(const Picture& picture, const Insets& insets, Size size, double scale) {
    const Image source = picture.texture->Paint(scale);
    const Slices columns = Slice(picture.rect.x, picture.rect.width, insets.left, insets.right, size.width, scale);
    const Slices rows = Slice(picture.rect.y, picture.rect.height, insets.top, insets.bottom, size.height, scale);
    auto cell = [](const std::array<int, 4>& xs, const std::array<int, 4>& ys, int index) {
        // Cells run row by row: index 5 is the last column of the middle row.
        return PixelBox{xs[index % 3], ys[index / 3], xs[index % 3 + 1], ys[index / 3 + 1]};
    };
    Image image(columns.target[3], rows.target[3]);
    for (int index = 0; index < 9; ++index) {
        const PixelBox from = cell(columns.source, rows.source, index).Within(source.Box());
        const PixelBox to = cell(columns.target, rows.target, index);
        // A border of zero has no pixels, and its width or height would be a divisor below.
        if (from.IsEmpty()) continue;
        // Read from the last factor to the first: the source cell moves to the origin, is scaled,
        // then moves to its target.
        const Transform transform =
            Transform::Translation(to.left, to.top) *
            Transform::Scaling(1.0 * to.Width() / from.Width(), 1.0 * to.Height() / from.Height()) *
            Transform::Translation(-from.left, -from.top);
        Blit(image, &source, {from, transform, to});
    }
    return image;
}

}  // namespace

NineSlice::NineSlice() {
    SetAnchor({0.5, 0.5});
}

NineSlice::NineSlice(std::string_view name, std::optional<Insets> insets) : NineSlice() {
    m_insets = insets;
    SetPicture(name);
}

bool NineSlice::SetPicture(std::string_view name) {
    return SetPicture(LoadPicture(name));
}

bool NineSlice::SetPicture(Picture picture) {
    m_picture = std::move(picture);
    m_stretched.reset();
    if (ContentSize() == Size{}) SetContentSize(m_picture.GetSize());
    return static_cast<bool>(m_picture);
}

Insets NineSlice::GetInsets() const {
    const Size third{m_picture.rect.width / 3, m_picture.rect.height / 3};
    // The default is worked out at each call, so a picture set later gets thirds of its own size.
    return m_insets.value_or(Insets{third.width, third.height, third.width, third.height});
}

void NineSlice::SetInsets(Insets insets) {
    m_insets = insets;
    m_stretched.reset();
}

// The nine parts are joined into one texture, which has no seams and is drawn pixel for pixel. It is painted ahead
// on another thread whenever its picture can be.
void NineSlice::Draw(Canvas& canvas) const {
    if (!m_picture) return;
    const Size size = ContentSize();
    // Comparing sizes here catches a resize without SetContentSize having to discard the texture.
    if (!m_stretched || m_stretched->GetSize() != size) {
        const Insets insets = GetInsets();
        m_stretched = Texture::Make(
            size, [picture = m_picture, insets, size](double scale) { return Stretch(picture, insets, size, scale); },
            m_picture.texture->PaintsOnAnyThread() ? Texture::Thread::Any : Texture::Thread::Game);
    }
    canvas.Draw(m_stretched, ContentBox());
}

}  // namespace platform
