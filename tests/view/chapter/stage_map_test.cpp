/*
 * Checks how the campaign map lays out a city's stages and walks the avatar between them.
 * RoadPosition is tested alone, as plain arithmetic on a pair of dots, and the rest runs on the
 * campaign screen. A tap on a dot or a guide notification sets a target, the avatar walks there
 * dot by dot, and its arrival brings in the stage board. The chest on the map is covered too, from
 * the tap through the request and its answer to the popup.
 */
#include "view/chapter/stage_map.h"

#include "on_campaign.h"
#include "view/chapter/star_reward_popup.h"

namespace view::chapter {
namespace {

using namespace message;
using enum NOTIFY_TAG;

// The layer has one child more than the city has stages, and the extra one is child 0, so the
// index is the stage number itself.
const Node& Dot(int stage) {
    return test::OnCampaign::Named("m_LayerDot").Child(stage);
}

// A letter for each dot: h cleared, n next to fight, - grey.
std::string DotLooks(int stages) {
    std::string looks;
    for (int stage = 1; stage <= stages; ++stage) {
        const SpritePtr mark = Dot(stage).ChildByTag<Sprite>(1);
        const bool isCleared = mark->GetPicture() == LoadPicture("view/chapter/stage_dot_h.png");
        // Visibility is asked first, so a hidden mark counts as grey whichever picture it holds.
        looks += !mark->IsVisible() ? '-' : isCleared ? 'h' : 'n';
    }
    return looks;
}

// In world coordinates, so a scroll of the map counts as well as the avatar's own steps.
double AvatarX() {
    return test::OnCampaign::Named("m_sprFigure").ToWorld({}).x;
}

// Equal numbers mean standing on a dot, and different ones mean being on the road from the first
// to the second. From {3, 4} to 2 the avatar turns round, so the plan starts with 3, the dot it
// had just left: {3, 2}. From {3, 4} to 5 it goes on through 4. A plan is empty only when the
// avatar already stands on its target.
TEST(RoadPosition, PlansFromADotOrFromBetweenTwo) {
    const struct {
        RoadPosition start;
        int target;
        std::vector<int> dots;
    } cases[] = {{{3, 3}, 5, {4, 5}}, {{3, 3}, 1, {2, 1}}, {{3, 3}, 3, {}},
                 {{3, 4}, 2, {3, 2}}, {{3, 4}, 5, {4, 5}}, {{3, 4}, 3, {3}},
                 {{3, 4}, 4, {4}},    {{4, 3}, 5, {4, 5}}, {{4, 3}, 1, {3, 2, 1}}};
    // Each row is copied, because SetOut, Pass and Arrive change the position while the table is
    // const.
    for (auto [position, target, dots] : cases) {
        EXPECT_EQ(position.SetOut(target), dots);
        for (const int dot : dots) {
            EXPECT_EQ(position.next, dot);
            // Every leg joins two neighbouring dots, also right after a turn between them.
            EXPECT_EQ(std::abs(position.next - position.prev), 1);
            // Pass goes on to the next leg, and Arrive ends the walk at the last dot.
            dot == target ? position.Arrive() : position.Pass();
        }
        EXPECT_EQ(position.prev, target);
    }
}

TEST(StageMap, EveryCityHasANamedDotForEachStageAndOpensWithTheAvatarInView) {
    test::OnCampaign game;
    for (const auto& [key, city] : game.Chapters().m_ChapterTmplMap) {
        SCOPED_TRACE(city.m_sName);
        game.Enter({rules::MakeStageTag(key, 1)});
        EXPECT_EQ(std::ssize(game.Named("m_LayerDot").Children()), city.StageCount() + 1);
        for (const auto& [index, stage] : city.m_tStages) {
            EXPECT_EQ(Dot(index).ChildByTag(3)->ChildByTag<Label>(1)->Text(), stage.m_sName);
        }
        EXPECT_TRUE(game.Find("m_btnAttack"));
        EXPECT_TRUE(game.Named<Sprite>("m_sprFigure").HasPicture());
        // Compares two truths, so it fails both for an activity city with a chest and for another
        // city without one.
        EXPECT_EQ(CurScene().Find("m_boxSpr") == nullptr, city.m_nType == rules::CITY_TYPE::ACTIVITY);
    }
}

// Wherever a map comes to rest, centred on the avatar's stage as far as it scrolls, a plate is wholly on screen or off
// it.
TEST(StageMap, AtRestNoNamePlateStandsAcrossTheScreensEdge) {
    test::OnCampaign game;
    for (const auto& [key, city] : game.Chapters().m_ChapterTmplMap) {
        SCOPED_TRACE(city.m_sName);
        game.Enter({rules::MakeStageTag(key, 1)});
        const auto& field = game.Named<ScrollView>("m_LayerField");
        const double width = field.ViewSize().width;
        for (int rest = 1; rest <= city.StageCount(); ++rest) {
            // The scroll offset that puts the avatar's dot in the middle, held to the range of the
            // map. In a view 960 wide, a dot at 700 asks for 480 - 700 = -220.
            const double offset = field.Clamp({width / 2 - Dot(rest).Position().x, 0}).x;
            for (int stage = 1; stage <= city.StageCount(); ++stage) {
                const double half = Dot(stage).ChildByTag(3)->Children().front()->ContentSize().width / 2;
                // The plate reaches from x - half to x + half. It fails only with an edge strictly
                // between the two, so a plate that just touches the edge passes.
                const double x = offset + Dot(stage).Position().x;
                for (const double edge : {0.0, width})
                    EXPECT_FALSE(x - half < edge && edge < x + half)
                        << "stage " << stage << " with the avatar on " << rest;
            }
        }
    }
}

TEST(StageMap, ProgressDecidesTheDotsTheStageAndWhetherTheBoardSlidesIn) {
    test::OnCampaign game;
    game.Receive(MsgAckChallengeStarInfo{.m_tStarInfo = {{0x106, {1, 0}}}});
    // The stage in the tag does not decide where the avatar stands: 0x10605 ends on stage 2, the
    // next to fight, and 0x10401 on stage 4, the last one cleared. The last two rows look alike,
    // yet 0x105 keeps its board out. It is the city whose chest has a reward to claim in the chest
    // test below.
    const struct {
        int32_t stageTag;
        std::string looks, stage;
        bool isBoardShown;
    } cases[] = {{0x10701, "n----", "1", true},
                 {0x10605, "hn---", "2", true},
                 {0x10401, "hhhh", "4", true},
                 {0x10501, "hhhh", "4", false}};
    for (const auto& [stageTag, looks, stage, isBoardShown] : cases) {
        game.Enter({stageTag});
        EXPECT_EQ(DotLooks(static_cast<int>(looks.size())), looks);
        EXPECT_EQ(game.TextOf("m_labelStage"), stage);
        EXPECT_EQ(game.IsBoardShown(), isBoardShown) << stageTag;
    }
}

TEST(StageMap, OnlyReachedDotsCanBeWalkedTo) {
    test::OnCampaign game;
    game.HideBoard();
    const double start = AvatarX();
    game.Tap("m_LayerDot:3");
    // 0 is no stage, 3 lies behind stage 2, which is still to be fought, and 9 is further still.
    // Each must be ignored without moving the avatar.
    for (const int stage : {0, 3, 9}) game.Open(GUIDE_VCHAPER, {stage});
    game.Step(30);
    EXPECT_EQ(AvatarX(), start);
    EXPECT_FALSE(game.IsBoardShown());

    // The avatar stands on this dot already, so the board comes in without a walk.
    game.Run("tap m_LayerDot:2\nstep 20");
    EXPECT_TRUE(game.IsBoardShown() && AvatarX() == start);

    game.HideBoard();
    game.Tap("m_LayerDot:1");
    // Taken after the tap, so the distance covers exactly the 30 frames that follow. 200 in 30
    // frames is nearly 7 a frame, and the tolerance of 8 allows for about one frame more or less.
    const double setOut = AvatarX();
    game.Step(30);
    EXPECT_NEAR(setOut - AvatarX(), 200, 8);
    EXPECT_TRUE(game.Named<Sprite>("m_sprFigure").IsFlippedX());
    EXPECT_FALSE(game.Find("m_btnAttack"));

    game.Run("wait OnCombat\ntap m_btnAttack");
    // The walk to the left had mirrored the avatar, and it must face forward again once it has
    // arrived.
    EXPECT_FALSE(game.Named<Sprite>("m_sprFigure").IsFlippedX());
    EXPECT_EQ(game.Sent<MsgDoChapterChlg>().at(0).m_nStageTag, 0x10601);
}

TEST(StageMap, ANewTargetCutsTheWalkAndOnlyTheLastArrivalShowsTheBoard) {
    test::OnCampaign game(0x10401);
    // Recorded from after the opening, so the board shown on entry is not counted.
    const auto& boards = game.Record(CHAPTER_STAGE_INFO_SHOW);
    game.Open(GUIDE_VCHAPER, {1});
    game.Step(90);
    // Sent while the avatar is still on its way from 4 to 1. The walk to 1 must end without
    // showing a board, which leaves the arrival at 3 as the single one.
    game.Open(GUIDE_VCHAPER, {3});
    game.Step(120);
    EXPECT_EQ(game.TextOf("m_labelStage"), "3");
    EXPECT_EQ(boards.size(), 1U);

    game.Open(GUIDE_VCHAPER, {1});
    // 0x105 does not bring in its board by itself, so one more record could come only from the
    // walk on the old map.
    game.Open(CHAPTER_UPDATE_VCHAPTER, {0x10501});
    game.Step(120);
    EXPECT_EQ(boards.size(), 1U) << "a replaced map walks no further";
}

TEST(StageMap, TheChestClaimsWhatIsDueAndOtherwiseOnlyShows) {
    test::OnCampaign game(0x10501);
    const auto& guideCalls = game.Record(VIEW_GUIDEVCHAPTERBOX);
    game.Tap("m_touchLayer");
    EXPECT_EQ(game.Sent<MsgDoGetStarReward>().at(0).m_nCityKey, 0x105);

    // Two stars with both accounted for leave nothing to claim, so the second tap on the chest
    // shows the popup and sends no request.
    game.Receive(MsgAckChallengeStarInfo{.m_tStarInfo = {{0x105, {2, 2}}}});
    game.Receive(MsgAckGetStarReward{.m_preStar = 0});
    EXPECT_FALSE(game.Popup<VChapterBox>()) << "the chest opens first";
    game.Run("wait m_closeMenu\nstep 20\ntap m_closeMenu\ntap m_touchLayer\nstep 90");
    EXPECT_TRUE(game.Popup<VChapterBox>());
    EXPECT_EQ(game.Sent<MsgDoGetStarReward>().size(), 1U);
    // Both calls belong to the first popup, which had new stars to animate. The second had none.
    EXPECT_EQ(guideCalls.size(), 2U);

    game.Tap("m_closeMenu");
    game.Open(CHAPTER_UPDATE_VCHAPTER, {0x3C901});
    // The answer reaches a city that has no chest to open, and it must pass without effect.
    game.Receive(MsgAckGetStarReward{});
    game.Step(60);
    EXPECT_FALSE(game.Popup<VChapterBox>()) << "an activity city has no chest";
}

}  // namespace
}  // namespace view::chapter
