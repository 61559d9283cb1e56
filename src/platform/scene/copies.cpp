/*
 * Records a node's draw commands at once and wraps them in a texture that turns them into pixels
 * only when painted, at whatever scale is then asked for. Nodes added to or removed from the
 * original later therefore do not reach the copy. The copies share SpriteOf and differ in the area
 * they cover and the filter run over the painted image.
 */
#include "platform/scene/copies.h"

#include "platform/graphics/compose.h"
#include "platform/graphics/filters.h"

namespace platform {
namespace {

using Filter = std::function<void(Image&, double scale)>;

DrawList RecordContent(const Node& node) {
    Canvas canvas;
    node.RenderContent(canvas);
    return canvas.TakeCommands();
}

SpritePtr SpriteOf(DrawList commands, const Rect& area, Filter filter) {
    auto shared = std::make_shared<const DrawList>(std::move(commands));
    auto paint = [shared, area, filter = std::move(filter)](double scale) {
        Image image = Flatten(*shared, area, scale);
        if (filter) filter(image, scale);
        return image;
    };
    auto prepare = [shared, area](double scale) { PaintAheadWithin(*shared, area, scale); };
    return std::make_shared<Sprite>(Texture::Make({area.width, area.height}, std::move(paint), std::move(prepare)));
}

}  // namespace

SpritePtr Snapshot(const Node& node) {
    return SpriteOf(RecordContent(node), node.ContentBox(), nullptr);
}

SpritePtr GreyCopy(const Node& node) {
    DrawList commands = RecordContent(node);
    const Rect extent = Extent(commands);
    const Filter grey = [](Image& image, double) { TurnGrey(image); };
    // True when nothing sticks out: in a content box 100 wide, drawing from 10 to 90 passes, while
    // drawing that reaches 110 goes on below.
    if (Intersection(extent, node.ContentBox()) == extent)
        return SpriteOf(std::move(commands), node.ContentBox(), grey);

    // An outer sprite without a picture keeps the node's content size, and cascading passes its
    // opacity and tint on to the larger picture inside.
    auto copy = std::make_shared<Sprite>();
    copy->SetContentSize(node.ContentSize());
    copy->SetCascadeOpacity(true);
    copy->SetCascadeTint(true);
    const SpritePtr picture = SpriteOf(std::move(commands), extent, grey);
    // A sprite is placed by its centre, so an extent from -10 to 110 goes to 50.
    picture->SetPosition(extent.Centre());
    copy->AddChild(picture, -1);
    return copy;
}

SpritePtr InnerGlow(const Sprite& sprite, Color color, double innerRadius, double outerRadius) {
    return SpriteOf(RecordContent(sprite), sprite.ContentBox(), [=](Image& image, double scale) {
        // The radii become pixels here: 3 at scale 2 is 6.
        TurnToGlow(image, color, innerRadius * scale, outerRadius * scale);
    });
}

}  // namespace platform
