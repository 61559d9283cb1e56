/*
 * Checks the popup that a star chest opens: its stars, the stamps on its reward tiers and its two
 * buttons. A test puts the star count into the model through a message and opens the popup with
 * the count before the claim, and what lies between the two is animated. The looks are compared
 * frame by frame as short strings. The button for the next city is followed up to the notification
 * that switches the map or to the popup that offers a choice.
 */
#include "view/chapter/star_reward_popup.h"

#include "on_campaign.h"
#include "view/chapter/city_select.h"

namespace view::chapter {
namespace {

using enum NOTIFY_TAG;

struct AtChest : test::OnCampaign {
    // The stars go to the model first, since Open is given just the city and the earlier count.
    void OpenChest(int32_t cityKey, int stars, int preStar) {
        Receive(message::MsgAckChallengeStarInfo{.m_tStarInfo = {{cityKey, {stars, stars}}}});
        VChapterBox::Open(cityKey, preStar);
    }

    // "stars/stamps/buttons", with c for close and n for next city.
    static std::string Look() {
        // For example "12/1/c" is two stars, a stamp on the first tier and the close button alone.
        // A stamp is the child tagged 2 of its tier.
        return fmt::format("{}/{}/{}{}", ShownOfThree(Named("m_starnode")), ShownOfThree(Named("m_rewardnode"), 2),
                           Named("m_closeMenu").IsShown() ? "c" : "", Named("m_nextCityMenu").IsShown() ? "n" : "");
    }
};

TEST(StarRewardPopup, AnimatesOnlyWhatTheClaimAdded) {
    AtChest game;
    const auto& guideCalls = game.Record(VIEW_GUIDEVCHAPTERBOX);
    // With an earlier count of 3 there is nothing to add, so the final look stands at frame 0 and
    // no guide call is made. From 1 to 3 the first star and stamp are there at once and the others
    // follow. Without any star there is no way to the next city.
    const struct {
        int stars, preStar;
        std::map<int, std::string> lookAtFrame;
        size_t guideCalls;
    } cases[] = {
        {2, 3, {{0, "12/12/cn"}}, 0},
        {0, 3, {{0, "//c"}}, 0},
        {2,
         0,
         {{0, "//"}, {13, "1//"}, {17, "12//"}, {30, "12//"}, {34, "12/12/"}, {43, "12/12/"}, {47, "12/12/cn"}},
         2},
        {3, 1, {{0, "1/1/"}, {4, "12/1/"}, {17, "123/1/"}, {34, "123/123/"}}, 2}};
    for (const auto& row : cases) {
        const size_t callsBefore = guideCalls.size();
        game.OpenChest(0x101, row.stars, row.preStar);
        int now = 0;
        for (const auto& [frame, look] : row.lookAtFrame) {
            // The frames in the table count from the opening, so each step covers the difference:
            // from 13 to 17 it is 4. The exchange stores the new frame and hands back the old one.
            game.Step(frame - std::exchange(now, frame));
            EXPECT_EQ(game.Look(), look) << "at frame " << frame;
        }
        game.Step(60);
        EXPECT_EQ(guideCalls.size() - callsBefore, row.guideCalls);
    }
}

TEST(StarRewardPopup, ListsTheTiersAndSurvivesGapsInThemAndItsOwnRemoval) {
    AtChest game;
    auto& tiers = game.Chapters().m_tCitystarList.at(0x101).m_tCitystar;
    tiers.at(1) = {1, "不折一将", 1001, 37};
    // An item id that is not known leaves its label empty, and the missing third tier is passed
    // over.
    tiers.at(2).m_nItemId = 7777;
    tiers.erase(3);
    const auto& guideCalls = game.Record(VIEW_GUIDEVCHAPTERBOX);
    game.OpenChest(0x101, 3, 0);
    game.Run("expect 不折一将\nexpect 行气散\nexpect 37\nstep 20");
    EXPECT_EQ(game.Named("m_rewardnode").ChildByTag(2)->ChildByTag<Label>(3)->Text(), "");

    // Twenty frames in, the animation is still running. What is left of it must neither make a
    // guide call nor disturb the campaign below.
    ClosePopup(VChapterBox::NAME);
    game.Step(90);
    EXPECT_TRUE(guideCalls.empty() && game.Find("OnCombat"));

    game.OpenChest(0x3C9, 2, 0);
    game.Run("tap m_closeMenu");
    EXPECT_FALSE(game.Popup<VChapterBox>());
}

TEST(StarRewardPopup, NextCityJumpsUnlocksOrOffersTheChoice) {
    AtChest game;
    const auto& switches = game.Record(CHAPTER_UPDATE_VCHAPTER);
    const auto goOnFrom = [&](int32_t cityKey) {
        // With the full count given as the earlier one nothing is animated, so the button can be
        // tapped at once.
        game.OpenChest(cityKey, 1, VChapterBox::STARS);
        game.Run("tap m_nextCityMenu\nstep 160");
        EXPECT_FALSE(game.Popup<VChapterBox>());
    };
    // A passed city opens at its last stage, 0x10203, and the city just begun at its first,
    // 0x10601. City 0x107 can be reached once the message has 0x10605 as progress.
    goOnFrom(0x101);
    goOnFrom(0x105);
    game.Receive(message::MsgAckChapterInfo{.m_Progress = {0x10605}});
    goOnFrom(0x106);
    ASSERT_EQ(switches.size(), 3U);
    EXPECT_EQ(switches[0].Int(1), 0x10203);
    EXPECT_EQ(switches[1].Int(1), 0x10601);
    EXPECT_EQ(switches[2].Int(1), 0x10701);

    // From here there is no single next city, so the selection opens and no switch is sent.
    goOnFrom(0x266);
    EXPECT_TRUE(game.Popup<VChapterSelect>() && game.Shows("长坂坡"));
    EXPECT_EQ(switches.size(), 3U);
}

}  // namespace
}  // namespace view::chapter
