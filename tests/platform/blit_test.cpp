#include "platform/graphics/blit.h"

#include <gtest/gtest.h>

#include "platform/graphics/compose.h"

namespace platform {
namespace {

// Every pixel different, so that a pixel taken from the wrong place shows.
Image Gradient(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.Row(y)[x] = 0xFF000000 | (x * 9) << 16 | (y * 7) << 8 | (x + y);
    }
    return image;
}

Image Ground() {
    return {40, 30, {10, 200, 90, 120}};
}

// Copying what is known to be opaque must come out as blending it would, placed in any way.
TEST(BlitTest, AnOpaqueSourceIsCopiedAsItWouldBeBlended) {
    const Image source = Gradient(16, 12);
    EXPECT_TRUE(source.IsOpaque());
    const Transform placements[] = {
        Transform::Translation(5, 4),
        Transform::Translation(30, 4) * Transform::Scaling(-1, 1),
        Transform::Translation(3, 2) * Transform::Scaling(1.7, 1.3),
        Transform::Translation(20, 1) * Transform::Rotation(30),
    };
    for (const Transform& transform : placements) {
        for (const PixelBox clip : {PixelBox{0, 0, 40, 30}, PixelBox{8, 6, 25, 20}}) {
            Image blended = Ground(), copied = Ground();
            const Placement placement{source.Box(), transform, clip};
            Blit(blended, &source, placement);
            Placement opaque = placement;
            opaque.opaque = true;
            Blit(copied, &source, opaque);
            EXPECT_EQ(copied.Pixels(), blended.Pixels());
        }
    }
}

TEST(BlitTest, OnlyAnImageWithoutAnyClearOrTranslucentPixelIsOpaque) {
    Image image = Gradient(4, 4);
    EXPECT_TRUE(image.IsOpaque());
    image.Row(3)[2] = Premultiply({255, 255, 255, 254});
    EXPECT_FALSE(image.IsOpaque());
    EXPECT_FALSE(Image().IsOpaque());
    EXPECT_FALSE(Image(3, 3).IsOpaque());
}

// The frame is painted into the last one's pixels: a backdrop that hides them all makes clearing them needless, and
// anything less must leave black where nothing is drawn.
TEST(BlitTest, AFrameLeavesNothingOfTheLastOne) {
    const auto raster = std::make_shared<Raster>(Raster{.image = Gradient(40, 30), .opaque = true});
    const Placement whole{raster->image.Box(), {}, {0, 0, 40, 30}, kWhite, Blend::Normal, true};
    Placement part = whole;
    part.transform = Transform::Translation(2, 0);
    Placement tinted = whole;
    tinted.color = {255, 255, 255, 128};
    for (const Placement& backdrop : {whole, part, tinted}) {
        Image fresh(40, 30, kBlack), stale(40, 30, {200, 0, 0});
        PaintFrame(fresh, {{raster, backdrop}});
        PaintFrame(stale, {{raster, backdrop}});
        EXPECT_EQ(stale.Pixels(), fresh.Pixels());
    }
}

}  // namespace
}  // namespace platform
