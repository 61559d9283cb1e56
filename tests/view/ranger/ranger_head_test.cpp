/*
 * Checks how a ranger's head picture is put together from its template: the frame by tier, the
 * grey version and the row of stars. Each head is built from a hand-made template, or from none,
 * and its parts are read by member name without putting it on a scene.
 */
#include "view/ranger/ranger_head.h"

#include "harness/game.h"

namespace view::ranger {
namespace {

rules::RangerTmpl Hero(std::optional<int32_t> awakenum, int32_t headId = 1) {
    rules::RangerTmpl tmpl;
    tmpl.m_nAwakenum = awakenum;
    tmpl.m_nHeadID = headId;
    tmpl.m_nRangerStar = 5;
    return tmpl;
}

int GreyCopies(Node& head) {
    int count = 0;
    head.Visit([&](Node& node) { count += node.Tag() == 199 && node.Z() == -1; });
    return count;
}

TEST(RangerHead, TheFrameTellsTheTier) {
    test::Game game;
    constexpr Color green{92, 249, 99};
    constexpr Color purple{255, 72, 255};
    // Columns are tier, frame shape, tint and plain background. Shapes repeat in fours, so 5 and
    // 17 give 1 and 12 gives 4; 21 stays at 4 instead of starting a new round. A missing tier
    // looks like the lowest frame.
    const std::tuple<std::optional<int32_t>, int, Color, bool> cases[] = {
        {4, 4, kWhite, true},   {5, 1, green, false},   {12, 4, purple, false},
        {17, 1, kWhite, false}, {21, 4, kWhite, false}, {std::nullopt, 1, kWhite, true}};
    for (const auto& [tier, shape, tint, isPlain] : cases) {
        SCOPED_TRACE(tier.value_or(0));
        const rules::RangerTmpl tmpl = Hero(tier);
        const VRangerHead head(&tmpl);
        EXPECT_EQ(head.Member<Sprite>("m_box")->GetPicture(), LoadPicture(fmt::format("ranger/bok_{}.png", shape)));
        EXPECT_EQ(head.Member("m_box")->Tint(), tint);
        EXPECT_EQ(head.Member("m_boxbg")->Tint(), tint);
        EXPECT_EQ(head.Member<Sprite>("m_boxbg")->GetPicture() == LoadPicture("ranger/box_bg1.png"), isPlain);
    }
}

TEST(RangerHead, GreyAndStarsNeedATemplateButNoPortrait) {
    test::Game game;
    // Head 999 has no portrait, yet grey copies and stars must appear. Stars stand 54 apart, so
    // the fifth is at 216.
    const rules::RangerTmpl faceless = Hero(5, 999);
    VRangerHead grey(&faceless, {.grey = true, .stars = true});
    EXPECT_EQ(GreyCopies(grey), 3);
    EXPECT_FALSE(grey.Member("m_box")->IsVisible());
    EXPECT_EQ(grey.Member("m_starnode")->Position(), (Point{12, 18}));
    EXPECT_EQ(grey.Member("m_starnode")->Children().at(4)->Position(), (Point{216, 0}));

    VRangerHead empty(nullptr, {.grey = true, .stars = true});
    // Without a template there is nothing to grey or count, but the frame still has its picture.
    EXPECT_EQ(GreyCopies(empty), 0);
    EXPECT_TRUE(empty.Member<Sprite>("m_box")->HasPicture());
    EXPECT_TRUE(empty.Member("m_starnode")->Children().empty());
}

}  // namespace
}  // namespace view::ranger
