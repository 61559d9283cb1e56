/*
 * Compares the draw lists of two frames and checks the boxes that Damage says must be painted
 * again. Lists are recorded from plain boxes, so a test describes a scene, changes a copy and
 * records both. The first test pins down the answer for single changes. The second paints the
 * boxes over the old frame and expects exactly the frame that painting everything gives.
 */
#include "platform/graphics/damage.h"

#include <gmock/gmock.h>

#include <random>

#include "platform/graphics/compose.h"

namespace platform {
namespace {

// As large as the design area, so a unit is a pixel and only the direction of y differs.
const Viewport kScreen = Viewport::Fit(960, 640);

struct Box {
    Rect area;
    Color color;
    double turn = 0;
};

// Turns each box about its own centre: the centre is moved to the origin, the turn applied, and
// the centre moved back.
DrawList Record(const std::vector<Box>& boxes) {
    Canvas canvas;
    for (const Box& box : boxes) {
        const Point centre = box.area.Centre();
        canvas.SetState({.transform = Transform::Translation(centre.x, centre.y) * Transform::Rotation(box.turn) *
                                      Transform::Translation(-centre.x, -centre.y)});
        canvas.Fill(box.area, box.color);
    }
    return canvas.TakeCommands();
}

// Paints everything onto a blank image with a cache of its own, so the result depends on nothing
// painted before and can serve as the reference.
Image Painted(const DrawList& commands) {
    Image image(960, 640);
    RasterCache rasters;
    PaintFrame(image, ArrangeFrame(commands, kScreen, rasters));
    return image;
}

// The boxes may cover the area between them, since each pixel needs just one that holds it. Right
// and bottom edges are exclusive.
bool Covers(const std::vector<PixelBox>& boxes, const PixelBox& area) {
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (std::ranges::none_of(boxes, [&](const PixelBox& box) {
                    return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
                }))
                return false;
        }
    }
    return true;
}

const Color kRed{255, 0, 0, 255};
const Color kBlue{0, 0, 255, 255};
const Color kGreen{0, 255, 0, 128};

// Pixels are counted from the top; design units from the bottom.
TEST(DamageTest, OnlyWhatMovedComesInWhatWasPutInTakenOutOrReordered) {
    const std::vector<Box> scene{{{0, 0, 960, 640}, kBlue}, {{100, 500, 20, 20}, kRed}, {{300, 300, 40, 40}, kGreen}};
    // An empty list means that nothing changed. It differs from no list at all, which is the
    // answer when the backdrop changes at the end of this test.
    EXPECT_THAT(Damage(Record(scene), Record(scene), kScreen), testing::Optional(testing::IsEmpty()));

    std::vector<Box> moved = scene;
    moved[1].area.x = 160;
    const auto boxes = Damage(Record(scene), Record(moved), kScreen);
    ASSERT_TRUE(boxes);
    // The red box spans y 500 to 520 from the bottom, which is rows 120 to 140 from the top. Its
    // old and its new place must both be painted, or the old one would stay on screen.
    EXPECT_TRUE(Covers(*boxes, {100, 120, 120, 140}));
    EXPECT_TRUE(Covers(*boxes, {160, 120, 180, 140}));
    EXPECT_FALSE(Covers(*boxes, {300, 300, 340, 340}));

    // The new box covers columns 600 to 610 and rows 530 to 540; the expected box is one pixel
    // larger on each side. The boxes after it in the list have only shifted and must not count as
    // changed.
    std::vector<Box> added = scene;
    added.insert(added.begin() + 1, {{600, 100, 10, 10}, kRed});
    EXPECT_THAT(Damage(Record(scene), Record(added), kScreen),
                testing::Optional(testing::ElementsAre(PixelBox{599, 529, 611, 541})));
    EXPECT_THAT(Damage(Record(added), Record(scene), kScreen),
                testing::Optional(testing::ElementsAre(PixelBox{599, 529, 611, 541})));

    std::vector<Box> swapped = scene;
    std::swap(swapped[1], swapped[2]);
    const auto reordered = Damage(Record(scene), Record(swapped), kScreen);
    ASSERT_TRUE(reordered);
    // Either of the two may be taken as the one that moved, so painting one of them is enough.
    EXPECT_TRUE(Covers(*reordered, {100, 120, 120, 140}) || Covers(*reordered, {300, 300, 340, 340}));

    std::vector<Box> changed = scene;
    changed[0].color = kRed;
    EXPECT_EQ(Damage(Record(scene), Record(changed), kScreen), std::nullopt);
}

// Painting the boxes over the frame before gives the frame after, pixel for pixel, whatever moved, turned, came or
// went.
TEST(DamageTest, PaintingTheBoxesOverTheFrameBeforeGivesTheFrameAfter) {
    // Fixed seeds make a failing scene repeatable, and the messages name the seed.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        const auto number = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
        // Boxes may hang over the screen's edges, about one in four is turned, and most are
        // translucent, so a wrong order or a pixel painted twice changes the colour.
        const auto some = [&] {
            return Box{{1.0 * number(-20, 940), 1.0 * number(-20, 620), 1.0 * number(4, 60), 1.0 * number(4, 60)},
                       {static_cast<uint8_t>(number(0, 255)), static_cast<uint8_t>(number(0, 255)),
                        static_cast<uint8_t>(number(0, 255)), static_cast<uint8_t>(number(60, 255))},
                       number(0, 3) == 0 ? 1.0 * number(0, 90) : 0.0};
        };
        std::vector<Box> before{{{0, 0, 960, 640}, {40, 40, 40, 255}}};
        for (int i = 0; i < 40; ++i) before.push_back(some());
        std::vector<Box> after = before;
        // Index 0 is the backdrop and is left out of every edit, since changing it would call for
        // the whole screen. The ranges stay within the list as it shrinks to 40 entries and grows
        // again.
        after[number(1, 40)].area.x += number(-30, 30);
        after[number(1, 40)].turn += 7;
        after[number(1, 40)].color.a = 90;
        std::swap(after[number(1, 39)], after[number(1, 39)]);
        after.erase(after.begin() + number(1, 35));
        after.insert(after.begin() + number(1, 35), some());
        after.push_back(some());

        const DrawList shown = Record(before);
        const DrawList next = Record(after);
        const auto boxes = Damage(shown, next, kScreen);
        ASSERT_TRUE(boxes) << "seed " << seed;
        // Starts from the finished old frame, so a changed pixel outside the boxes keeps its old
        // colour and shows up in the comparison.
        Image image = Painted(shown);
        RasterCache rasters;
        PaintFrame(image, ArrangeFrame(next, kScreen, rasters), *boxes);
        EXPECT_TRUE(image.Pixels() == Painted(next).Pixels()) << "seed " << seed;
    }
}

}  // namespace
}  // namespace platform
