/*
 * Loads pictures, sheets and particle files from a pack written for each test, and checks what is
 * found, when it is painted and how long it is kept. Loading reads sizes and names, while pixels
 * are made later, when a frame needs them or ahead of that by request. PaintCount tells the two
 * apart, so many tests compare it before and after a step. ColorAt renders the scene as well as
 * reading a pixel, and some tests call it just for that.
 */
#include "platform/assets/assets.h"

#include <chrono>
#include <thread>

#include "platform/action/actions.h"
#include "platform/assets/asset_cache.h"
#include "platform/graphics/raster_cache.h"
#include "platform/scene/foresight.h"
#include "platform/scene/particles.h"
#include "platform/scene/sprite.h"
#include "support/engine_fixture.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class AssetsTest : public test::EngineFixture {
protected:
    // Picture view/a has a size but no shapes, so it shows as black. The animation's first three
    // steps last one unit of 0.001 seconds each and the fourth lasts 100, which makes 0.103
    // seconds in all.
    AssetsTest() {
        WriteSvg("view/a", 40, 20, "");
        m_pack.Write("hero.xml", R"(<sheet><frame name="cut" picture="view/a.svg" rect="10 0 5 20"/>
            <animation name="strike" delay="0.001" restore="true">
              <step frame="cut" hit="1"/><step picture="view/a.svg"/><step frame="cut" hit="2"/>
              <step frame="cut" hit="3" units="100"/>
            </animation></sheet>)");
    }
};

TEST_F(AssetsTest, PicturesAreFoundByStemInsideThePackAndMeasuredWithoutPainting) {
    // Without width and height the size comes from the viewBox; stroke-width must not be taken for
    // a width.
    m_pack.Write("view/box.svg", "<?xml version='1.0'?>\n<svg\n stroke-width='3' viewBox='0,0,8,6'/>");
    EXPECT_EQ(LoadPicture("view/a.pvr.ccz").GetSize(), (Size{40, 20}));
    EXPECT_EQ(LoadPicture("view/box.png").GetSize(), (Size{8, 6}));
    Scene().Add<Sprite>("view/a.png");
    Step();
    EXPECT_EQ(m_engine.Rasters().PaintCount(), 0);

    // Both paths lead to the pack's own view/a, so they are refused for their form: one is
    // absolute, the other climbs out of the pack and back in.
    EXPECT_FALSE(PictureExists((m_pack.Path() / "view/a.png").string()));
    EXPECT_FALSE(PictureExists("view/../../" + m_pack.Path().filename().string() + "/view/a.png"));
    EXPECT_FALSE(Sprite("view/b.png").HasPicture());
    // A picture that cannot be found leaves the sprite empty and is noted here instead of raising
    // an error.
    EXPECT_THAT(m_engine.Assets().Missing(), ElementsAre("view/b.png"));
}

TEST_F(AssetsTest, AMalformedFileIsAnErrorThatNamesIt) {
    const struct {
        const char *file, *text, *named;
        std::function<void()> load;
    } cases[] = {
        {"p.svg", "<svg/>", "p.svg", [] { LoadPicture("p.png"); }},
        {"q.png", "not a picture", "q.png", [] { LoadPicture("q.png"); }},
        {"s.xml", "<sheet>\n<frame name='a' picture='b' rect='1 2'/></sheet>", "s.xml:2", [] { LoadSheet("s.plist"); }},
        {"t.xml", "<sheet>\n\n<animation name='a'/></sheet>", "t.xml:3", [] { LoadSheet("t.plist"); }},
        {"e.xml", "<particles>\n<emitter life='long'/></particles>", "e.xml:2", [] { Particles("e.plist"); }},
    };
    for (const auto& [file, text, named, load] : cases) {
        m_pack.Write(file, text);
        // The message names the file that was read, not the one asked for, and for XML also the
        // line: s.plist is reported as s.xml:2.
        EXPECT_THAT(load, ThrowsMessage<base::ScriptError>(HasSubstr(named)));
    }
}

TEST_F(AssetsTest, APurgeDropsWhatNoNodeUsesButNamesStayFindable) {
    // Counted first, because textures from elsewhere may be alive as well.
    const int before = Texture::LiveCount();
    LoadSheet("hero.plist");
    Scene().Add<Sprite>()->Run(RepeatForever(Animate(FindAnimation("strike"))));
    m_engine.PurgeCaches();
    Step();
    // All steps are cut from or show view/a, so the running animation holds a single texture.
    EXPECT_EQ(Texture::LiveCount(), before + 1);
    Scene().RemoveAllChildren();
    m_engine.PurgeCaches();
    Step();
    EXPECT_EQ(Texture::LiveCount(), before);
    // The texture is gone by now, but the names read from the sheet remain and load it again.
    EXPECT_EQ(LoadPicture("cut").rect, (Rect{10, 0, 5, 20}));
    EXPECT_NEAR(Animate(FindAnimation("strike")).Duration(), 0.103, 1e-9);
}

TEST_F(AssetsTest, EveryBackgroundLoadReportsOnceOnALaterFrame) {
    m_pack.Write("broken.xml", "<sheet");
    base::Owner owner;
    // A repeated, a missing and a malformed file each get their callback, in the order of the
    // requests; of these, the malformed one alone also reports an error.
    for (const char* path : {"hero.plist", "hero.plist", "absent.plist", "broken.plist"}) {
        AnsycLoadObject::AddAnimationsAsync(owner, path, Note(path));
    }
    // This owner is a temporary that is gone when the statement ends, so its callback is dropped.
    AnsycLoadObject::AddAnimationsAsync(base::Owner(), "hero.plist", Note("gone"));
    EXPECT_FALSE(FindAnimation("strike"));
    Step(3);
    EXPECT_EQ(TakeLog(), (Lines{"hero.plist", "hero.plist", "absent.plist", "broken.plist"}));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken.xml")));
    EXPECT_TRUE(FindAnimation("strike"));
}

TEST_F(AssetsTest, SkippedFramesPostTheirDataInOrderUntilTheObserverIsCancelled) {
    LoadSheet("hero.plist");
    auto sprite = Scene().Add<Sprite>("view/a.png");
    base::Owner steady, leaving;
    sprite->ObserveFrames(steady, [&](const FrameData& data) {
        m_log.push_back(data.Text("hit"));
        // Cancels the other observer while the frame's data is being handed out. It comes later in
        // the same round and must already miss this frame.
        if (data.Int("hit") == 2) sprite->StopObservingFrames(leaving);
    });
    sprite->ObserveFrames(leaving, Note("leaving"));
    sprite->Run(Animate(FindAnimation("strike")));
    // One frame of about 0.0167 seconds passes the first three steps at once and stops within the
    // long fourth. The second step carries no data and posts nothing.
    Step();
    EXPECT_EQ(TakeLog(), (Lines{"1", "leaving", "2", "3"}));
    EXPECT_EQ(sprite->ContentSize().width, 5);
    // After seven frames, about 0.117 seconds, the animation of 0.103 is over and restore has
    // brought back the 40 wide picture.
    Step(6);
    EXPECT_EQ(TakeLog(), Lines{});
    EXPECT_EQ(sprite->ContentSize().width, 40);
}

TEST_F(AssetsTest, TheNextFramesArePaintedAheadUnseenAndOneThatFailsIsReportedInItsTurn) {
    WriteSvg("blue", 8, 8, R"(<rect width="8" height="8" fill="#00f"/>)");
    WriteSvg("lost", 8, 8, "");
    m_pack.Write("blink.xml", R"(<sheet><animation name="blink" delay="1">
        <step picture="view/a.svg"/><step picture="blue.svg"/><step picture="lost.svg"/></animation></sheet>)");
    LoadSheet("blink.plist");
    auto sprite = Scene().Add<Sprite>();
    sprite->SetAnchor({0, 0});
    sprite->Run(Animate(FindAnimation("blink")));
    // The file disappears once the animation is built, so it is the painting that fails and not
    // the loading.
    std::filesystem::remove(m_pack.Path() / "lost.svg");
    Step();
    EXPECT_EQ(ColorAt(1, 1), "000000");
    // The failed painting counts too. The total stays at three to the end, so it is not tried
    // again when its turn comes.
    EXPECT_EQ(m_engine.Rasters().PaintCount(), 3);
    Step(60);
    EXPECT_EQ(ColorAt(1, 1), "0000ff");
    EXPECT_EQ(TakeErrors(), Lines{});
    Step(60);
    EXPECT_EQ(ColorAt(1, 1), "000000");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("lost.svg")));
    EXPECT_EQ(m_engine.Rasters().PaintCount(), 3);
}

TEST_F(AssetsTest, APictureShownSmallIsPaintedAheadForALargerUse) {
    const auto sprite = Scene().Add<Sprite>("view/a.svg");
    sprite->SetAnchor({0, 0});
    ColorAt(1, 1);
    // The 4 is the scale the sprite takes below. The picture is thus painted once for its present
    // size and once for the larger one, and the change of scale needs no third painting.
    Scene().Add<Foresight>(4)->Expect(sprite->GetPicture());
    EXPECT_EQ(ColorAt(20, 20), "000000");
    EXPECT_EQ(m_engine.Rasters().PaintCount(), 2);
    sprite->SetScale(4);
    ColorAt(1, 1);
    EXPECT_EQ(m_engine.Rasters().PaintCount(), 2);
}

// Large pictures that are almost all clear margin count, once painted ahead, at the size of their ink: what was shown
// before them stays cached.
TEST_F(AssetsTest, APicturePaintedAheadCountsWithoutItsClearMargins) {
    // Each has 2000 * 2000 = 4,000,000 pixels, of which the ink covers 4 * 4 = 16.
    for (const char* name : {"wide1", "wide2"})
        WriteSvg(name, 2000, 2000, R"(<rect width="4" height="4" fill="#00f"/>)");
    const auto shown = Scene().Add<Sprite>("view/a.svg");
    shown->SetAnchor({0, 0});
    ColorAt(1, 1);
    // While hidden, the picture is no longer in use, so the cache is free to drop it if the budget
    // runs out.
    shown->SetVisible(false);
    const auto ahead = Scene().Add<Foresight>(1);
    // One after the other, since each alone takes more than half the budget until it is painted; the painting threads
    // take their time.
    for (const char* name : {"wide1.svg", "wide2.svg"}) {
        ahead->Expect(LoadPicture(name));
        for (int frame = 0; frame < 100; ++frame) {
            ColorAt(1, 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    shown->SetVisible(true);
    EXPECT_EQ(ColorAt(1, 1), "000000");
    // One painting for each of the three pictures; a fourth would mean that view/a had been
    // dropped and painted again.
    EXPECT_EQ(m_engine.Rasters().PaintCount(), 3);
}

// A full-screen picture is painted in bands, each with only the shapes that reach it: every row lands where it belongs,
// and the joins do not show, also where a stroke or a group reaches across one.
TEST_F(AssetsTest, ALargePictureIsPaintedInBandsThatJoinWithoutASeam) {
    m_pack.Write("view/wide.svg", R"svg(<svg width="960" height="640" viewBox="10 20 960 640">
        <rect x="10" y="20" width="960" height="640" fill="#f00"/><rect x="10" y="120" width="960" height="400" fill="#00f"/>
        <path d="M10 177H100" stroke="#0f0" stroke-width="10"/>
        <g transform="translate(0 20) scale(2)"><rect x="100" y="150" width="10" height="15" fill="#ff0"/></g>
        </svg>)svg");
    Scene().Add<Sprite>("view/wide.svg")->SetAnchor({0, 0});
    // The viewBox starts at y = 20, so the blue area covers rows 100 to 499. The other rows lie
    // next to multiples of 160. Rows count from the top and ColorAt from the bottom, hence 639 -
    // row.
    for (const int row : {99, 100, 159, 160, 161, 319, 320, 479, 480, 499, 500}) {
        EXPECT_EQ(ColorAt(500, 639 - row), row >= 100 && row < 500 ? "0000ff" : "ff0000") << "row " << row;
    }
    // The stroke is 10 wide around y = 177, which is rows 152 to 161.
    for (const int row : {152, 157, 160, 161}) EXPECT_EQ(ColorAt(50, 639 - row), "00ff00") << "row " << row;
    // The group puts the top of its shape at 150 * 2 + 20 = 320, which is row 300, and makes it 30
    // rows high, down to 329.
    for (const int row : {300, 319, 320, 329}) EXPECT_EQ(ColorAt(200, 639 - row), "ffff00") << "row " << row;
}

// A picture wider than the screen is painted in tiles, and only those in view; they join without a seam, also where a
// shape reaches across a join and the picture is enlarged.
TEST_F(AssetsTest, AWidePictureIsPaintedOnlyWhereItIsInViewInTilesThatJoinWithoutASeam) {
    WriteSvg("view/field", 2880, 640, R"(<rect width="2880" height="640" fill="#f00"/>
        <rect x="690" y="100" width="60" height="400" fill="#00f"/>)");
    const auto field = Scene().Add<Sprite>("view/field.svg");
    field->SetAnchor({0, 0});
    field->SetPosition({-600, 0});
    // The tiles are 720 wide: the last is out of view.
    for (const int x : {90, 119, 120, 149}) EXPECT_EQ(ColorAt(x, 300), "0000ff") << "column " << x;
    EXPECT_EQ(ColorAt(200, 300), "ff0000");
    // Picture columns 600 to 1559 are in view. They touch the tiles that start at 0, 720 and 1440,
    // but not the one at 2160.
    EXPECT_EQ(m_engine.Rasters().PaintCount(), 3);

    field->SetScale(1.31);
    field->SetPosition({-800, 0});
    // The blue now runs from about column 104 to 182, and picture column 720 falls at 720 * 1.31 -
    // 800 = 143, inside the columns checked.
    for (int x = 126; x <= 160; ++x) EXPECT_EQ(ColorAt(x, 300), "0000ff") << "column " << x;
    EXPECT_EQ(ColorAt(600, 300), "ff0000");
}

TEST_F(AssetsTest, ParticlesRunTheirCourseAndStartAgain) {
    m_pack.Write("boom.xml", R"(<particles><emitter burst="10" life="0.4"/>
                                           <emitter rate="8" duration="1" life="2" x="300" y="200"/></particles>)");
    auto boom = Scene().Add<Particles>("boom.plist");
    Step();
    EXPECT_EQ(boom->Count(), 11);
    EXPECT_NE(ColorAt(300, 200), "000000");
    Step(70);
    // After 71 frames the burst has died and the second emitter has finished its one second. Its
    // eight particles live for two seconds, so all are still there.
    EXPECT_EQ(boom->Count(), 8);
    EXPECT_FALSE(boom->IsEmitting());

    boom->Restart();
    Step();
    boom->Stop();
    boom->SetRemoveWhenDone(true);
    Step(60);
    // The one particle emitted before Stop. The restart cleared the earlier eight, or some of them
    // would still be alive now.
    EXPECT_EQ(boom->Count(), 1);
    Step(60);
    // The last particle dies after two seconds, and the node then takes itself out of the scene.
    EXPECT_EQ(boom->Parent(), nullptr);
}

}  // namespace
}  // namespace platform
