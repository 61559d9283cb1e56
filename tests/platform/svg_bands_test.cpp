#include "platform/graphics/svg_bands.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace platform {
namespace {

// Each shape is named by its colour, so that a band's text tells which shapes it holds.
constexpr const char* kPicture =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="400" viewBox="0 0 100 400">
<defs><linearGradient id="g0"/></defs>
<rect x="0" y="0" width="100" height="50" fill="#000001"/>
<circle cx="50" cy="150" r="10" fill="#000002"/>
<g transform="translate(0 200) scale(2)"><path d="M10 10l5 5h10v20z" fill="#000003"/></g>
<path d="M0 95H100" stroke="#000004" stroke-width="4"/>
<path d="M0 300a5 5 0 0 1 10 0z" fill="#000005"/>
<g transform="rotate(90 50 50)"><rect x="0" y="45" width="100" height="10" fill="#000006"/></g>
<text x="0" y="380" style="fill:#000007">text</text>
<ellipse cx="50" cy="390" rx="5" ry="5" fill="#000008"/>
<path d="M0 10h5z 3 3" fill="#000009"/>
</svg>)svg";

std::string Shapes(const std::string& band) {
    std::string shapes;
    for (char colour = '1'; colour <= '9'; ++colour) {
        if (band.find(std::string("#00000") + colour) != std::string::npos) shapes += colour;
    }
    return shapes;
}

// The shapes of a group are measured one by one, since a whole picture is often one group.
TEST(SvgBandsTest, ABandHoldsOnlyTheShapesThatReachItAndWhatCannotBeMeasured) {
    const SvgBands bands(kPicture, {100, 400});
    ASSERT_TRUE(bands.IsReadable());
    struct Case {
        double top, bottom;
        const char* shapes;
    };
    // 3 lies from 220 to 270 through its group; the stroke of 4 reaches 8 beyond its line; an arc lies within its
    // ellipse's width of where it starts, so 5 within 10 of 300; 7, with a style of its own, and 9, malformed, go
    // everywhere; 6 stands upright from 0 to 100 once turned.
    for (const Case& band : std::initializer_list<Case>{{0, 50, "1679"},
                                                        {51, 100, "4679"},
                                                        {98, 102, "4679"},
                                                        {104, 139, "79"},
                                                        {104, 141, "279"},
                                                        {260, 280, "379"},
                                                        {271, 289, "79"},
                                                        {290, 384, "579"},
                                                        {386, 400, "789"}}) {
        const std::string text = bands.Band(band.top, band.bottom, 0);
        EXPECT_EQ(Shapes(text), band.shapes) << band.top << " to " << band.bottom;
        EXPECT_THAT(text, testing::HasSubstr("<defs>"));
        EXPECT_THAT(text, testing::EndsWith("</svg>"));
        EXPECT_THAT(text, testing::StartsWith(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height=)" +
                                              fmt::format(R"("{}" viewBox="0 {} 100 {}">)", band.bottom - band.top,
                                                          band.top, band.bottom - band.top)));
    }
    EXPECT_EQ(Shapes(bands.Band(136, 138, 2)), "279");
    // A group's own tags stay where its shapes are left out.
    EXPECT_THAT(bands.Band(0, 50, 0), testing::HasSubstr(R"svg(<g transform="translate(0 200) scale(2)"></g>)svg"));
}

// A piece is cut across too. Arcs are measured however their flags are written, and one that is cut short is not.
TEST(SvgBandsTest, APieceHoldsOnlyTheShapesThatReachItAcrossAndDown) {
    const SvgBands bands(R"svg(<svg width="400" height="100" viewBox="0 0 800 200">
<rect x="0" y="0" width="100" height="100" fill="#000001"/>
<path d="M400 100a10 10 0 0110 0" fill="#000002"/>
<path d="M700 20A5 5 0 1 1 710 20" fill="#000003"/>
<path d="M100 190a5 5 0 1" fill="#000004"/>
</svg>)svg",
                         {400, 100});
    struct Case {
        Rect area;
        const char* shapes;
    };
    for (const Case& piece : std::initializer_list<Case>{
             {{0, 0, 60, 100}, "14"}, {{60, 0, 120, 100}, "4"}, {{190, 40, 30, 20}, "24"}, {{300, 0, 100, 40}, "34"}}) {
        const std::string text = bands.Piece(piece.area, 0);
        EXPECT_EQ(Shapes(text), piece.shapes) << piece.area.x << " " << piece.area.y;
        EXPECT_THAT(text,
                    testing::StartsWith(fmt::format(
                        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}">)",
                        piece.area.width, piece.area.height, 2 * piece.area.x, 2 * piece.area.y, 2 * piece.area.width,
                        2 * piece.area.height)));
    }
}

// Numbers are read in every form that SVG writes them, the long and the exponent forms too, and all at 150 here.
TEST(SvgBandsTest, NumbersAreReadInEachOfTheirForms) {
    for (const char* outline : {"M0 150h10", "M0 150.h10", "M0 150.0h10", "M0 0150h10", "M0 1.5e2h10", "M0 15E1h10",
                                "M0 150.00000000000000000001h10", "M-0 150h10", "M.5 150.5.5 150h10"}) {
        const SvgBands bands(
            fmt::format(R"svg(<svg width="100" height="400"><path d="{}" fill="#000001"/></svg>)svg", outline),
            {100, 400});
        ASSERT_TRUE(bands.IsReadable()) << outline;
        EXPECT_EQ(Shapes(bands.Band(149, 151, 0)), "1") << outline;
        EXPECT_EQ(Shapes(bands.Band(0, 140, 0)), "") << outline;
        EXPECT_EQ(Shapes(bands.Band(160, 400, 0)), "") << outline;
    }
}

// The root's definitions go only where something kept refers to them: a shape, a definition kept already, or what
// every piece holds, as a group's tag does. One without an id stays everywhere.
TEST(SvgBandsTest, APieceHoldsOnlyTheDefinitionsThatItsShapesReferTo) {
    const SvgBands bands(R"svg(<svg width="100" height="300">
<defs>
  <linearGradient id="base"><stop offset="0" stop-color="#0000a1"/></linearGradient>
  <linearGradient id="top" href="#base"/>
  <radialGradient id="middle"><stop offset="1" stop-color="#0000a2"/></radialGradient>
  <linearGradient id="group"><stop offset="1" stop-color="#0000a3"/></linearGradient>
  <style>.x{}</style>
</defs>
<rect x="0" y="0" width="100" height="50" fill="url(#top)"/>
<rect x="0" y="100" width="100" height="50" fill="url( #middle )"/>
<g fill="url(#group)"><rect x="0" y="250" width="100" height="50"/></g>
</svg>)svg",
                         {100, 300});
    ASSERT_TRUE(bands.IsReadable());
    const auto held = [](const std::string& piece) {
        std::string ids;
        for (const char* id : {"\"base\"", "\"top\"", "\"middle\"", "\"group\"", "<style>"})
            ids += piece.find(id) != std::string::npos ? "+" : "-";
        return ids;
    };
    EXPECT_EQ(held(bands.Band(0, 20, 0)), "++-++");
    EXPECT_EQ(held(bands.Band(110, 120, 0)), "--+++");
    EXPECT_EQ(held(bands.Band(200, 210, 0)), "---++");
    EXPECT_THAT(bands.Band(200, 210, 0), testing::HasSubstr("<defs>"));
}

TEST(SvgBandsTest, APictureThatCannotBeReadIsNotCut) {
    for (const char* text : {"", "<svg", "<picture/>", "<svg><rect></svg>"}) {
        EXPECT_FALSE(SvgBands(text, {10, 10}).IsReadable()) << text;
    }
    EXPECT_EQ(SvgBands("<svg width='10' height='10'/>", {10, 10}).Band(0, 5, 0),
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="5" viewBox="0 0 10 5"></svg>)");
}

}  // namespace
}  // namespace platform
