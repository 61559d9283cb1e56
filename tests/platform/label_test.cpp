/*
 * Tests how text is cut into lines, measured, painted and shown. The LineBreaks cases call
 * BreakLines directly with every character one wide and four to a line, so widths can be counted
 * by eye, and join the lines with a bar. The LabelTest cases use a running engine and compare
 * sizes, pixels and the raster cache's count of paintings, which tells a reused picture from one
 * painted again.
 */
#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "base/utf8.h"
#include "platform/graphics/raster_cache.h"
#include "platform/scene/foresight.h"
#include "platform/stage.h"
#include "platform/text/line_breaker.h"
#include "support/poll.h"

namespace platform {
namespace {

TEST(LineBreaks, FollowChinesePunctuationAndKeepWordsWhole) {
    // A comma may not begin a line, so 势 moves down with it, and 《 may not end one. The space at a
    // break is dropped, and a word is cut only when it is longer than a whole line. "\r\n" is one
    // break, and a break at the end leaves an empty last line.
    const std::pair<const char*, const char*> cases[] = {
        {"天下大势分久必合", "天下大势|分久必合"},
        {"天下大势，分久必合。", "天下大|势，分久|必合。"},
        {"话说那《三国》", "话说那|《三国》"},
        {"获得 120 银", "获得|120|银"},
        {"abcdefghij", "abcd|efgh|ij"},
        {"一\r\n\n二\n", "一||二|"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<std::string> lines;
        for (const TextLine& line : BreakLines(base::DecodeUtf8(text), 4, [](char32_t) { return 1.0; })) {
            lines.push_back(base::EncodeUtf8(line.m_text));
        }
        EXPECT_EQ(fmt::format("{}", fmt::join(lines, "|")), expected);
    }
}

TEST(LineBreaks, ShowWhatIsNoCharacterAsAMarkAndDropControls) {
    // A mark takes up width like any character: nine of them fill lines of four, four and one.
    // Dropped controls take none, but the tab counts as a space: with it the third text is five
    // wide and breaks there.
    const std::pair<std::u32string, const char*> cases[] = {
        {U"天下\uFFFF英雄唯使君", "天下�英|雄唯使君"},
        {std::u32string{U'天', 0xFFFE, 0xFDD0, 0xD800, 0x110000, U'下'}, "天���|�下"},
        {std::u32string{U'一', 0, U'二', 0x7F, 0x85, U'三', 0x1B, U'\t', U'四'}, "一二三|四"},
        {std::u32string(9, 0xFFFF), "����|����|�"},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<std::string> lines;
        for (const TextLine& line : BreakLines(text, 4, [](char32_t) { return 1.0; })) {
            lines.push_back(base::EncodeUtf8(line.m_text));
        }
        EXPECT_EQ(fmt::format("{}", fmt::join(lines, "|")), expected);
    }
}

using LabelTest = test::Stage;

TEST_F(LabelTest, KnowsItsSizeAsSoonAsTheTextIsSet) {
    Label label("天下大势分久必合", 20);
    // Eight characters of 20 make 160, and a line is 25 high. A box of 70 holds three to a line,
    // so three lines make 75. Fitting 160 into 80 halves the height too.
    EXPECT_EQ(label.ContentSize(), (Size{160, 25}));
    label.SetBox({70, 0});
    EXPECT_EQ(label.ContentSize(), (Size{70, 75}));
    label.SetBox({});
    label.SetFitWidth(80);
    EXPECT_EQ(label.ContentSize(), (Size{80, 12.5}));
}

TEST_F(LabelTest, SurvivesBrokenText) {
    // The text ends after two bytes of a three-byte character. Text() gives the bytes back as they
    // were; only what is shown has marks.
    const auto label = m_engine.Scene().Add<Label>("赵\xe4\xba", 20);
    m_engine.Render();
    EXPECT_EQ(label->Text(), "赵\xe4\xba");
    EXPECT_GT(label->ContentSize().width, 20);

    // Wider than its box, so that the text is cut into lines: each odd character is one mark or nothing.
    const std::string texts[] = {"天下\xEF\xBF\xBF英雄唯使君", "\xED\xA0\x80天下\xC0\xAF",
                                 std::string("天\0下\x1B英雄", 11)};
    for (const std::string& text : texts) {
        label->SetBox({50, 0});
        label->SetText(text);
        m_engine.Render();
        EXPECT_EQ(label->Text(), text);
        EXPECT_GT(label->ContentSize().height, 25) << text;
    }
}

TEST_F(LabelTest, PaintsTheFillInsideTheStrokeAndTintsBoth) {
    Show(R"(<label at="480 320" text="■" font="100" fill="#ff00ff" stroke="#00ffff 6" tint="#ffff00"/>)");
    const Image& image = m_engine.Render();
    // The tint multiplies each channel: ff00ff by ffff00 leaves red, and the stroke's 00ffff
    // leaves green.
    EXPECT_EQ(image.ColorAt(480, 320), (Color{255, 0, 0}));
    int stroked = 0;
    // Walks from the middle out past the right edge; the tolerance of one allows for blended
    // pixels at the edges of the stroke.
    for (int x = 480; x < 560; ++x) stroked += image.ColorAt(x, 320) == Color{0, 255, 0} ? 1 : 0;
    EXPECT_NEAR(stroked, 6, 1);
}

// A text is painted in the background before it is set, and then shown as that very picture, painted once; text that
// was foreseen before the label changed otherwise is painted anew.
TEST_F(LabelTest, ShowsAForeseenTextWithoutPaintingItAgain) {
    const TextStyle style{.m_size = 40, .m_bold = true, .m_fill = {255, 220, 120}, .m_strokeWidth = 3};
    const auto label = m_engine.Scene().Add<Label>("", style);
    label->SetPosition(480, 320);
    const Picture foreseen = label->Foresee("万夫莫敌");
    EXPECT_EQ(label->Foresee("万夫莫敌"), foreseen);
    m_engine.Scene().Add<Foresight>(1)->Expect(foreseen);
    RasterCache& rasters = m_engine.Rasters();
    // Bounded, so that a picture that is never painted fails the assertion below instead of
    // hanging the test.
    for (int frame = 0; frame < 1000 && !rasters.IsPainted(foreseen.texture); ++frame) {
        m_engine.Render();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(rasters.IsPainted(foreseen.texture));

    // Counted only after the background painting is done, so any later rise would mean that
    // SetText painted again.
    const int painted = rasters.PaintCount();
    label->SetText("万夫莫敌");
    const Image shown = m_engine.Render();
    EXPECT_EQ(rasters.PaintCount(), painted);
    const auto plain = m_engine.Scene().Add<Label>("万夫莫敌", style);
    plain->SetPosition(480, 320);
    // Hidden, so that the second picture holds the plain label alone and can be compared pixel by
    // pixel.
    label->SetVisible(false);
    EXPECT_EQ(m_engine.Render().Pixels(), shown.Pixels());

    const Picture older = label->Foresee("一骑当千");
    // The picture foreseen at size 40 no longer fits the label, so setting that text must not
    // bring it back.
    label->SetFontSize(30);
    label->SetText("一骑当千");
    EXPECT_NE(label->Foresee("一骑当千"), older);
    TextStyle smaller = style;
    smaller.m_size = 30;
    EXPECT_EQ(label->ContentSize(), Label("一骑当千", smaller).ContentSize());
}

// Text that may be late is painted on a painting thread: until then a window's frame leaves it out, and is drawn
// again; a picture of the screen waits for it as for any other.
TEST_F(LabelTest, TextThatMayBeLateIsShownOnceAPaintingThreadHasPaintedIt) {
    Show(R"(<label at="480 320" text="■" font="100" fill="#ff00ff"/>)");
    const Image plain = m_engine.Render();
    m_engine.Scene().RemoveAllChildren();
    const auto late = m_engine.Scene().Add<Label>("■", TextStyle{.m_size = 100, .m_fill = {255, 0, 255}});
    late->SetPosition(480, 320);
    late->SetShownLate(true);

    RasterCache& rasters = m_engine.Rasters();
    const Image first = m_engine.Render(LatePictures::ShowStandIn);
    // The painting thread may or may not finish before this frame, so both outcomes are accepted:
    // nothing yet and more to draw, or the whole text.
    EXPECT_TRUE(first.ColorAt(480, 320) == kBlack ? !rasters.IsSettled() : first.Pixels() == plain.Pixels());
    EXPECT_TRUE(test::PollUntil([&] {
        m_engine.Render(LatePictures::ShowStandIn);
        return rasters.IsSettled();
    }));
    EXPECT_EQ(m_engine.Render(LatePictures::ShowStandIn).Pixels(), plain.Pixels());

    // The first text is replaced before any frame shows it, and must not turn up in place of the
    // second.
    late->SetText("▲");
    late->SetText("■");
    EXPECT_EQ(m_engine.Render().Pixels(), plain.Pixels());
}

}  // namespace
}  // namespace platform
