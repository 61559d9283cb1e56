// A window's frame does not wait for the painting of an animation's next picture, a particle's or the like: it shows
// the last one painted, or nothing.
#include <algorithm>
#include <chrono>
#include <future>

#include "platform/action/animation.h"
#include "platform/assets/assets.h"
#include "platform/graphics/compose.h"
#include "platform/graphics/raster_cache.h"
#include "platform/scene/foresight.h"
#include "platform/scene/sprite.h"
#include "support/engine_fixture.h"
#include "support/poll.h"

namespace platform {
namespace {

using std::chrono::seconds;

class LatePicturesTest : public test::EngineFixture {
protected:
    LatePicturesTest() {
        m_sprite->SetPosition(100, 100);
        Scene().AddChild(m_sprite);
    }

    ~LatePicturesTest() override { m_release.set_value(); }

    static Picture Plain(Color color) {
        return Picture(Texture::Make(
            {40, 40}, [color](double scale) { return Image(PixelsFor(40, scale), PixelsFor(40, scale), color); },
            Texture::Thread::Any));
    }

    // Green, painted only once released; a frame that waits for it waits a while, and then sees it.
    Picture Held() {
        return Picture(Texture::Make(
            {40, 40},
            [released = m_released](double scale) {
                released.wait_for(seconds(2));
                return Image(PixelsFor(40, scale), PixelsFor(40, scale), Color{0, 255, 0});
            },
            Texture::Thread::Any));
    }

    std::string ShownAt(int x, int y, LatePictures late) {
        const Color color = m_engine.Render(late).ColorAt(x, 639 - y);
        return fmt::format("{:02x}{:02x}{:02x}", color.r, color.g, color.b);
    }

    // Lets the pictures held so far be painted; those made afterwards are held again.
    void ReleaseHeld() {
        m_release.set_value();
        m_release = {};
        m_released = m_release.get_future().share();
    }

    void WaitUntilPainted(const Picture& picture) {
        test::PollUntil([&] { return m_engine.Rasters().IsPainted(picture.texture); });
    }

    std::promise<void> m_release;
    std::shared_future<void> m_released = m_release.get_future().share();
    SpritePtr m_sprite = std::make_shared<Sprite>();
};

TEST_F(LatePicturesTest, AnAnimationShowsItsLastPaintedFrameUntilTheNextIsPainted) {
    const Picture green = Held();
    const auto animation =
        std::make_shared<Animation>(Animation{.frames = {{Plain(Color{255, 0, 0}), 0.1}, {green, 0.1}}});
    m_sprite->ShowFrame(animation, 0);
    EXPECT_EQ(ShownAt(100, 100, LatePictures::Wait), "ff0000");

    m_sprite->ShowFrame(animation, 1);
    EXPECT_EQ(ShownAt(100, 100, LatePictures::ShowStandIn), "ff0000");
    EXPECT_FALSE(m_engine.Rasters().IsSettled()) << "the frame is to be drawn again";

    ReleaseHeld();
    WaitUntilPainted(green);
    EXPECT_EQ(ShownAt(100, 100, LatePictures::ShowStandIn), "00ff00");
    EXPECT_TRUE(m_engine.Rasters().IsSettled());

    // So does the next picture of a figure in motion, set on its own.
    const Picture next = Held();
    m_sprite->SetNextPicture(next);
    EXPECT_EQ(ShownAt(100, 100, LatePictures::ShowStandIn), "00ff00");
    EXPECT_FALSE(m_engine.Rasters().IsSettled());
}

TEST_F(LatePicturesTest, AFirstFrameShowsNothingMeanwhileAndAPictureOfTheScreenWaits) {
    const auto animation = std::make_shared<Animation>(Animation{.frames = {{Held(), 0.1}}});
    m_engine.Render();
    m_sprite->ShowFrame(animation, 0);
    EXPECT_EQ(ShownAt(100, 100, LatePictures::ShowStandIn), "000000");
    EXPECT_EQ(ShownAt(100, 100, LatePictures::Wait), "00ff00");
}

// A picture that is set is waited for, as a screen shows it whole, unless the sprite says that it may be late.
TEST_F(LatePicturesTest, ASetPictureIsWaitedForUnlessItMayBeLate) {
    const auto animation = std::make_shared<Animation>(Animation{.frames = {{Plain(Color{255, 0, 0}), 0.1}}});
    m_sprite->ShowFrame(animation, 0);
    EXPECT_EQ(ShownAt(100, 100, LatePictures::Wait), "ff0000");
    m_sprite->SetPicture(Held());
    EXPECT_EQ(ShownAt(100, 100, LatePictures::ShowStandIn), "00ff00");

    m_sprite->SetShownLate(true);
    const Picture green = Held();
    m_sprite->SetPicture(green);
    EXPECT_EQ(ShownAt(100, 100, LatePictures::ShowStandIn), "000000");
    ReleaseHeld();
    WaitUntilPainted(green);
    EXPECT_EQ(ShownAt(100, 100, LatePictures::ShowStandIn), "00ff00");
}

// A particle of a burst is left out of a window's frame until its picture is painted, and the frame is drawn again;
// a picture that only the game thread paints is never painted ahead, and is waited for.
TEST_F(LatePicturesTest, AParticleAppearsOnceItsPictureIsPainted) {
    const auto particleOf = [](const Picture& picture) {
        Canvas canvas;
        canvas.DrawParticle(picture, Transform::Translation(100, 100), kWhite, Blend::Normal);
        return canvas.TakeCommands();
    };
    RasterCache& rasters = m_engine.Rasters();
    const Viewport viewport = Viewport::Fit(960, 640);
    const Picture green = Held();
    EXPECT_TRUE(ArrangeFrame(particleOf(green), viewport, rasters, LatePictures::ShowStandIn).empty());
    EXPECT_FALSE(rasters.IsSettled());

    ReleaseHeld();
    WaitUntilPainted(green);
    EXPECT_EQ(ArrangeFrame(particleOf(green), viewport, rasters, LatePictures::ShowStandIn).size(), 1U);
    EXPECT_TRUE(rasters.IsSettled());

    const Picture onTheGameThread(Texture::Make({40, 40}, [](double scale) {
        return Image(PixelsFor(40, scale), PixelsFor(40, scale), Color{0, 0, 255});
    }));
    EXPECT_EQ(ArrangeFrame(particleOf(onTheGameThread), viewport, rasters, LatePictures::ShowStandIn).size(), 1U);
}

// A wide picture that is foreseen is painted whole, though most of it lies beyond the edge: it comes into view as it
// moves, and the frame that shows a tile would otherwise paint it.
TEST_F(LatePicturesTest, AForeseenWidePictureIsPaintedWhole) {
    WriteSvg("wide", 1240, 220, R"(<rect width="1240" height="220" fill="#808080"/>)");
    const Picture wide = LoadPicture("wide.png");
    ASSERT_EQ(wide.texture->Tiles().size(), 5U);
    const auto foresight = Scene().Add<Foresight>(1);
    foresight->SetPosition(900, 300);
    foresight->Expect(wide);
    EXPECT_TRUE(test::PollUntil([&] {
        m_engine.Render(LatePictures::ShowStandIn);
        return std::ranges::all_of(wide.texture->Tiles(), [&](const Texture::Tile& tile) {
            return m_engine.Rasters().IsPainted(tile.texture);
        });
    }));
}

}  // namespace
}  // namespace platform
