// A node that shows a picture, placed by its centre.
#pragma once

#include "platform/graphics/texture.h"
#include "platform/scene/node.h"

namespace platform {

struct Animation;
struct FrameData;

// Setting a picture sets the content size to the picture's; setting another size afterwards stretches it.
class Sprite : public Node {
public:
    Sprite();
    // A frame's name or a file's path. The sprite is empty when the pack has neither.
    explicit Sprite(std::string_view name);
    explicit Sprite(Picture picture);

    bool HasPicture() const { return static_cast<bool>(m_picture); }
    const Picture& GetPicture() const { return m_picture; }
    // Returns false, and leaves the sprite empty, when the picture is absent.
    bool SetPicture(std::string_view name);
    bool SetPicture(Picture picture);
    // The next picture of a figure in motion: until it is painted, a window shows the last one that was, as it does for
    // an animation's frames.
    void SetNextPicture(Picture picture);
    // The part of the texture that is shown, measured from its top-left corner.
    Rect TextureRect() const { return m_picture.rect; }
    void SetTextureRect(const Rect& rect);

    // Flipping mirrors the picture alone; a negative scale mirrors the children too.
    bool IsFlippedX() const { return m_flipX; }
    void SetFlipX(bool flip) { m_flipX = flip; }
    void SetFlipY(bool flip) { m_flipY = flip; }
    Blend GetBlend() const { return m_blend; }
    void SetBlend(Blend blend) { m_blend = blend; }
    // A window may show a picture that is set a frame or so late, once a painting thread has painted it, rather than
    // wait for it: for a picture that rushes in, as a banner's do.
    void SetShownLate(bool late) { m_shownLate = late; }

    // The picture's colour at a point of the sprite's own space; clear outside it.
    Color PixelAt(Point local) const;
    bool IsOpaqueAt(Point world) const { return PixelAt(ToLocal(world)).a > 0; }

    // Hears the user data of the animation frames that this sprite shows, in place of the owner's earlier observer. To
    // cancel an owner's observers on many sprites at once, give them an Owner of their own and Disown it.
    void ObserveFrames(const base::Owner& owner, std::function<void(const FrameData&)> observer);
    void StopObservingFrames(const base::Owner& owner);
    // Shows a frame of an animation and posts its user data.
    void ShowFrame(const std::shared_ptr<const Animation>& animation, size_t index);

protected:
    void Draw(Canvas& canvas) const override;
    // `share` is a part of the content, whose whole is (0, 0, 1, 1).
    void DrawPart(Canvas& canvas, const Rect& share, const std::optional<Picture>& standIn = std::nullopt) const;

private:
    struct Observer;

    Picture m_picture;
    // The animation that the picture is a frame of, if any.
    std::shared_ptr<const Animation> m_animation;
    size_t m_frameIndex = 0;
    // What a frame of the animation shows while it is being painted: the last picture that was, or nothing.
    std::optional<Picture> m_standIn;
    Blend m_blend = Blend::Normal;
    bool m_flipX = false;
    bool m_flipY = false;
    bool m_shownLate = false;
    std::vector<std::shared_ptr<Observer>> m_observers;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace platform
