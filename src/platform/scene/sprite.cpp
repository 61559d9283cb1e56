#include "platform/scene/sprite.h"

#include "base/script_error.h"
#include "platform/assets/assets.h"
#include "platform/engine.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/raster_cache.h"
#include "platform/scene/foresight.h"

namespace platform {

constexpr size_t kFramesForeseen = 4;

// Shared, so that blanking `life` in the sprite's list also silences the entry in the copy that
// ShowFrame is walking through.
struct Sprite::Observer {
    const base::Owner* owner;
    base::OwnerHandle life;
    std::function<void(const FrameData&)> hear;
};

Sprite::Sprite() {
    SetAnchor({0.5, 0.5});
}

Sprite::Sprite(std::string_view name) : Sprite(LoadPicture(name)) {}

Sprite::Sprite(Picture picture) : Sprite() {
    SetPicture(std::move(picture));
}

bool Sprite::SetPicture(std::string_view name) {
    return SetPicture(LoadPicture(name));
}

bool Sprite::SetPicture(Picture picture) {
    m_picture = std::move(picture);
    m_standIn.reset();
    m_animation.reset();
    SetContentSize(m_picture.GetSize());
    return HasPicture();
}

void Sprite::SetTextureRect(const Rect& rect) {
    SetPicture(Picture(m_picture.texture, rect));
}

Color Sprite::PixelAt(Point local) const {
    const Size size = ContentSize();
    // An empty sprite fails these bounds, so the divisions below never see a zero size.
    if (!m_picture || !(local.x >= 0 && local.x < size.width && local.y > 0 && local.y <= size.height)) return kClear;
    // Positions become shares of the content first, so stretching does not matter: x = 50 on a
    // sprite 200 wide is 0.25, which in a rect at x 10 and 100 wide is texture column 35.
    const double across = m_flipX ? 1 - local.x / size.width : local.x / size.width;
    const double down = m_flipY ? local.y / size.height : 1 - local.y / size.height;
    const Rect& rect = m_picture.rect;
    const RasterPtr raster = Engine::Current().Rasters().Get(m_picture.texture, 1, Sharpness::Exact);
    return raster->image.ColorAt(static_cast<int>((rect.x + across * rect.width) * raster->scale) - raster->left,
                                 static_cast<int>((rect.y + down * rect.height) * raster->scale) - raster->top);
}

void Sprite::ObserveFrames(const base::Owner& owner, std::function<void(const FrameData&)> observer) {
    StopObservingFrames(owner);
    m_observers.push_back(std::make_shared<Observer>(Observer{&owner, owner.Handle(), std::move(observer)}));
}

void Sprite::StopObservingFrames(const base::Owner& owner) {
    for (const auto& observer : m_observers) {
        if (observer->owner == &owner) observer->life = {};
    }
    // Also drops the observers whose owners have died in the meantime.
    std::erase_if(m_observers, [](const auto& observer) { return !observer->life.Alive(); });
}

void Sprite::SetNextPicture(Picture picture) {
    // The last picture that was painted, which a late picture shows until its own is; before the first, nothing.
    Picture standIn = m_picture && IsPaintedAhead(m_picture) ? m_picture : m_standIn.value_or(Picture());
    SetPicture(std::move(picture));
    m_standIn = std::move(standIn);
}

void Sprite::ShowFrame(const AnimationPtr& animation, size_t index) {
    SetNextPicture(animation->frames[index].picture);
    m_animation = animation;
    m_frameIndex = index;
    const FrameData& data = animation->frames[index].data;
    if (data.values.empty()) return;
    // Walks a copy, since an observer may add or remove observers while it is being called.
    for (const auto& observer : std::vector(m_observers)) {
        if (observer->life.Alive()) base::Protected([&] { observer->hear(data); });
    }
}

void Sprite::Draw(Canvas& canvas) const {
    DrawPart(canvas, {0, 0, 1, 1}, m_standIn || !m_shownLate ? m_standIn : NothingMeanwhile());
    if (!m_animation) return;
    // The nearest last, since each is put before those that are painted later.
    const size_t end = std::min(m_frameIndex + 1 + kFramesForeseen, m_animation->frames.size());
    // At frame 2 of 10, `end` is 7 and the frames go out as 6, 5, 4, 3. At the last frame there
    // are none, as the count does not wrap round to the start.
    for (size_t next = end; next > m_frameIndex + 1; --next)
        canvas.Foresee(m_animation->frames[next - 1].picture, true);
}

void Sprite::DrawPart(Canvas& canvas, const Rect& share, const std::optional<Picture>& standIn) const {
    const Size size = ContentSize();
    const Transform flip{m_flipX ? -1.0 : 1.0, 0, 0, m_flipY ? 1.0 : -1.0, m_flipX ? 1.0 : 0.0, m_flipY ? 0.0 : 1.0};
    // Shares count up from the bottom, picture rows down from the top. The bottom quarter of an
    // unflipped picture 40 high is therefore cut from rows 30 to 40.
    const Rect cut = (Transform::Scaling(m_picture.rect.width, m_picture.rect.height) * flip).Apply(share);
    Rect area = Transform::Scaling(size.width, size.height).Apply(share);
    // A negative width from the right edge covers the same area but mirrors the picture.
    if (m_flipX) area = {area.Right(), area.y, -area.width, area.height};
    if (m_flipY) area = {area.x, area.Top(), area.width, -area.height};
    std::optional<Picture> cutStandIn = standIn;
    if (cutStandIn && *cutStandIn) cutStandIn = cutStandIn->Cut(cut);
    canvas.Draw(m_picture.Cut(cut), area, kWhite, m_blend, cutStandIn);
}

}  // namespace platform
