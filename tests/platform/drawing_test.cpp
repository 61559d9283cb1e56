/*
 * Renders small scenes and compares single pixels with the colours expected there. Most tests use
 * one picture, a flag with a different colour in three quarters and a hole in the fourth, so that
 * a flip, a turn or a cut shows in four samples. A node is placed alone in the scene with its
 * centre at (100, 100), changed and sampled. The last drawing tests count paintings to see what
 * the raster cache keeps.
 */
#include "platform/action/actions.h"
#include "platform/assets/assets.h"
#include "platform/graphics/raster_cache.h"
#include "platform/graphics/viewport.h"
#include "platform/scene/clip.h"
#include "platform/scene/copies.h"
#include "platform/scene/nine_slice.h"
#include "platform/scene/progress_bar.h"
#include "support/engine_fixture.h"

namespace platform {
namespace {

// Black is what the empty scene shows, so a hole and a pixel painted black look the same here.
constexpr auto kRed = "ff0000", kGreen = "00ff00", kBlue = "0000ff", kNothing = "000000";

class DrawingTest : public test::EngineFixture {
protected:
    // Red and green above, blue and a hole below.
    DrawingTest() {
        WriteSvg("flag", 40, 40,
                 R"(<rect width="20" height="20" fill="#f00"/><rect x="20" width="20" height="20" fill="#0f0"/>
                                    <rect y="20" width="20" height="20" fill="#00f"/>)");
    }

    // Empties the scene first, so nothing from an earlier case shows through, and a node placed
    // earlier in the same test is taken out.
    template <class T>
    std::shared_ptr<T> Centred(std::shared_ptr<T> node) {
        Scene().RemoveAllChildren();
        node->SetPosition(100, 100);
        Scene().AddChild(node);
        return node;
    }

    // The flag covers 80 to 120 both ways, and the samples 10 from its centre lie in the middle of
    // the quarters.
    SpritePtr Flag() { return Centred(std::make_shared<Sprite>("flag.png")); }

    // The top left, top right, bottom left and bottom right quarter.
    Lines Quarters() { return {ColorAt(90, 110), ColorAt(110, 110), ColorAt(90, 90), ColorAt(110, 90)}; }
};

TEST_F(DrawingTest, SpritesAreFlippedTurnedTintedAndCut) {
    const std::pair<std::function<void(Sprite&)>, Lines> cases[] = {
        {[](Sprite&) {}, {kRed, kGreen, kBlue, kNothing}},
        {[](Sprite& s) { s.SetFlipX(true); }, {kGreen, kRed, kNothing, kBlue}},
        {[](Sprite& s) { s.SetFlipY(true); }, {kBlue, kNothing, kRed, kGreen}},
        {[](Sprite& s) { s.SetScaleX(-1.7); }, {kGreen, kRed, kNothing, kBlue}},
        {[](Sprite& s) { s.SetRotation(100); }, {kBlue, kRed, kNothing, kGreen}},
        {[](Sprite& s) {
             // Each channel is scaled by the tint: red falls to 128, which is 80 in hex, green
             // stays, and blue becomes black though it is still painted.
             s.SetTint({128, 255, 0});
         },
         {"800000", kGreen, kNothing, kNothing}},
        {[](Sprite& s) {
             // The cut leaves the right half, 20 wide, and the scale brings it back to 40 so that
             // all four samples fall on it.
             s.SetTextureRect({20, 0, 20, 40}), s.SetScaleX(2);
         },
         {kGreen, kGreen, kNothing, kNothing}},
    };
    for (const auto& [change, quarters] : cases) {
        auto flag = Flag();
        change(*flag);
        EXPECT_EQ(Quarters(), quarters);
        // The point is the fourth sample, where black stands for the hole in each of these cases.
        EXPECT_EQ(flag->IsOpaqueAt({110, 90}), quarters[3] != kNothing);
    }
}

TEST_F(DrawingTest, OpacityCascadesOnRequestAndAdditiveLightSaturates) {
    auto ground = Scene().Add<ColorLayer>(Color{200, 0, 100, 0});
    // White at 51 of 255 over black gives 51, or 33 in hex. A plain node lies between the two
    // layers, so the ground's opacity has to pass through it.
    ground->Add()->Add<ColorLayer>(Color{255, 255, 255, 51});
    EXPECT_EQ(ColorAt(5, 5), "333333");
    ground->SetCascadeOpacity(true);
    EXPECT_EQ(ColorAt(5, 5), kNothing);

    Flag()->SetBlend(Blend::Additive);
    // Goes behind the flag, and is added after it because placing the flag empties the scene. Red
    // on this ground gives 200 + 255, held at 255, while the hole leaves the ground as it is.
    Scene().AddChild(std::make_shared<ColorLayer>(Color{200, 0, 100}), -1);
    EXPECT_EQ(Quarters(), (Lines{"ff0064", "c8ff64", "c800ff", "c80064"}));
}

TEST_F(DrawingTest, ABarFillsFromItsSide) {
    auto bar = Centred(std::make_shared<ProgressBar>("flag.png"));
    bar->SetPercent(50);
    EXPECT_EQ(Quarters(), (Lines{kRed, kNothing, kBlue, kNothing}));
    bar->SetFillFrom(ProgressBar::From::Bottom);
    EXPECT_EQ(Quarters(), (Lines{kNothing, kNothing, kBlue, kNothing}));
    // A percentage that is not a number leaves the bar empty.
    bar->SetPercent(NAN);
    EXPECT_EQ(Quarters(), Lines(4, kNothing));
}

TEST_F(DrawingTest, ANineSliceKeepsItsCornersAtAnySize) {
    // The bottom left corner is 25 by 25 and so takes in the middle of the flag, where the colours
    // change. Kept at its own size, it must show that change at exactly 20 pixels in a panel of
    // 200.
    auto panel = Centred(std::make_shared<NineSlice>("flag.png", Insets{25, 5, 5, 25}));
    panel->SetContentSize({200, 200});
    EXPECT_EQ((Lines{ColorAt(19, 19), ColorAt(20, 19), ColorAt(19, 20), ColorAt(199, 199), ColorAt(200, 199)}),
              (Lines{kBlue, kNothing, kRed, kGreen, kNothing}));
    // Far smaller than the insets together; the pixel at 97 is the panel's first, and it still
    // shows the corner's colour.
    panel->SetContentSize({6, 6});
    EXPECT_EQ(ColorAt(97, 97), kBlue);
}

TEST_F(DrawingTest, ClipsCutByRectangleAndByStencil) {
    auto flag = Flag();
    auto clip = Scene().Add<RectClip>(Size{100, 300});
    // Moves the flag out of the scene and into the clip, which ends at x = 100 and so cuts it in
    // half.
    clip->AddChild(flag);
    EXPECT_EQ(Quarters(), (Lines{kRed, kNothing, kBlue, kNothing}));
    EXPECT_TRUE(flag->IsClippedAt({110, 110}));
    EXPECT_FALSE(flag->IsClippedAt({90, 110}));

    auto stencil = Centred(std::make_shared<StencilClip>(std::make_shared<Sprite>("flag.png"), 0.1));
    // Covers the whole flag, so what is missing from the red is the stencil's doing.
    stencil->Add<ColorLayer>(Color{255, 0, 0}, Size{60, 60})->SetPosition(-30, -30);
    EXPECT_EQ(Quarters(), (Lines{kRed, kRed, kRed, kNothing}));
    stencil->SetInverted(true);
    EXPECT_EQ(Quarters(), (Lines{kNothing, kNothing, kNothing, kRed}));
}

TEST_F(DrawingTest, CopiesKeepTheLookOfTheMomentTheyWereMade) {
    auto flag = Flag();
    flag->Add<ColorLayer>(kWhite, Size{20, 20})->SetPosition(40, 0);
    // Hidden before the copies are made and tinted after: neither may show in them.
    flag->SetVisible(false);
    const SpritePtr grey = GreyCopy(*flag), snapshot = Snapshot(*flag), glow = InnerGlow(*flag, {0, 255, 0}, 2, 6);
    flag->SetTint(kBlack);

    // The child reaches beyond the flag to a width of 60, but the copy reports the size of the
    // flag alone.
    EXPECT_EQ(Centred(grey)->ContentSize(), flag->ContentSize());
    EXPECT_EQ(Quarters(), (Lines{"4c4c4c", "959595", "1c1c1c", kNothing}));
    EXPECT_EQ(ColorAt(130, 90), "ffffff");
    Centred(snapshot);
    EXPECT_EQ(Quarters(), (Lines{kRed, kGreen, kBlue, kNothing}));
    Centred(glow);
    // The glow is full at the left edge, half as strong in the fourth column and gone by x = 90.
    // The side of the hole counts as an edge too, so x = 99 in the blue quarter glows fully.
    EXPECT_EQ((Lines{ColorAt(80, 110), ColorAt(83, 110), ColorAt(90, 110), ColorAt(99, 90)}),
              (Lines{kGreen, "007f00", kNothing, kGreen}));
}

TEST_F(DrawingTest, AZoomPaintsAPictureOnlyAFewTimesAndEndsSharp) {
    auto flag = Flag();
    flag->SetScale(0);
    flag->Run(ScaleTo(1, 4));
    // One frame more than the zoom takes, so the last one is drawn at rest. Paintings happen in
    // Render, hence the call in each round.
    for (int frame = 0; frame < 61; ++frame) {
        Step();
        m_engine.Render();
    }
    EXPECT_LE(m_engine.Rasters().PaintCount(), 7);
    EXPECT_TRUE(m_engine.Rasters().IsSettled());
    // Neighbouring pixels with pure colours show that the picture was painted at its final size
    // and not stretched.
    EXPECT_EQ((Lines{ColorAt(99, 110), ColorAt(100, 110)}), (Lines{kRed, kGreen}));
}

TEST_F(DrawingTest, ThePixelsOfLongUnusedPicturesAreLetGo) {
    // Keeps all the textures alive, so only their pixels can be let go.
    std::vector<TexturePtr> backdrops;
    auto sprite = Flag();
    auto paintsToShow = [&](const TexturePtr& texture) {
        const int before = m_engine.Rasters().PaintCount();
        sprite->SetPicture(texture);
        m_engine.Render();
        return m_engine.Rasters().PaintCount() - before;
    };
    for (int i = 0; i < 20; ++i) {
        paintsToShow(
            backdrops.emplace_back(Texture::Make(kDesignSize, [](double) { return Image(960, 640, kWhite); })));
    }
    // The recent picture is asked for first, since painting the old one again could push others
    // out.
    EXPECT_EQ(paintsToShow(backdrops[15]), 0);
    EXPECT_EQ(paintsToShow(backdrops[0]), 1);
}

TEST(ViewportTest, TheDesignAreaIsFittedAndCentred) {
    // The smaller of 1920 / 960 = 2 and 1080 / 640 = 1.6875 is taken: 960 * 1.6875 = 1620, which
    // leaves 150 on each side.
    EXPECT_EQ(Viewport::Fit(1920, 1080).transform.Apply(Rect{0, 0, 960, 640}), (Rect{150, 0, 1620, 1080}));
    // The scale is 0.5 and the height 320, so the top of the design area lies (1000 - 320) / 2 =
    // 340 pixels down.
    EXPECT_EQ(Viewport::Fit(480, 1000).transform.Apply(Point{0, 640}), (Point{0, 340}));
}

}  // namespace
}  // namespace platform
