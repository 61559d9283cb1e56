/*
 * Checks the popup in which a city is chosen, and the cards on its pages. A choice travels from a
 * card through the popup to CHAPTER_UPDATE_VCHAPTER, on which the campaign switches city; the
 * fixture records these notifications. The choice is sent after the popup's closing or unlocking
 * animation, so the tests count frames before and after it. Cards are refilled when a tab changes,
 * which is why several tests look for what is left of the former city.
 */
#include "view/chapter/city_select.h"

#include "on_campaign.h"
#include "view/chapter/city_card.h"

namespace view::chapter {
namespace {

using enum NOTIFY_TAG;
using rules::CITY_TYPE;

struct Selecting : test::OnCampaign {
    // Closes the popup still open, so that lookups by name find the new one alone. The optional
    // index names the card that plays its unlocking.
    void Select(CITY_TYPE type, int32_t cityId, std::optional<int32_t> animaIndex = {}) {
        ClosePopup(VChapterSelect::NAME);
        VChapterSelect::Open(type, cityId, animaIndex);
        Step(20);
    }

    // Drags level across the middle at x = 480: 60 goes from 450 to 510, 500 from 230 to 730. A
    // positive distance moves to the page before.
    void DragBy(double x) {
        Drag({480 - x / 2, 300}, {480 + x / 2, 300});
        Step(20);
    }

    // The arrows and the dots, as "<.o>" with "o" for the lit dot.
    static std::string Pager() {
        // An arrow that is hidden adds nothing, so "<.o" is the second and last page and "o" a
        // single page without arrows.
        std::string pager = Named("m_leftArrow").IsVisible() ? "<" : "";
        for (const NodePtr& dot : Named("m_pageList").Children().at(0)->Children()) {
            pager +=
                dynamic_cast<Sprite&>(*dot).GetPicture() == LoadPicture("view/chapter/icon_page_n.png") ? 'o' : '.';
        }
        return Named("m_rightArrow").IsVisible() ? pager + ">" : pager;
    }

    // A reference to the growing record, set up with the fixture, so it holds the choices made
    // since the test began.
    const std::vector<Params>& m_choices = Record(CHAPTER_UPDATE_VCHAPTER);
};

TEST(CitySelect, PagesByDragAndEachTabRemembersItsPage) {
    Selecting game;
    game.Run("tap m_btnSelect\nstep 20\nexpect 第二卷\nexpect 洛阳");
    EXPECT_EQ(game.Pager(), "<.o");
    EXPECT_FALSE(game.Find("m_btnExpansion") || game.Find("OnNormal"));

    game.DragBy(60);
    // 60 points are too short a drag to turn the page; the 500 that follow turn it.
    EXPECT_EQ(game.Pager(), "<.o");
    game.DragBy(500);
    game.Run("expect 第一卷\nexpect 汜水关\nexpect-not 洛阳\ntap OnElite\nexpect 长坂坡\nexpect-not 汜水关");
    EXPECT_EQ(game.Pager(), "o");
    game.Run("tap OnNormal\nexpect 汜水关");
    // The normal tab comes back on the page that was dragged to and not on the one at which it
    // first opened.
    EXPECT_EQ(game.Pager(), "o.>");
    EXPECT_TRUE(game.m_choices.empty()) << "a drag that starts on a card chooses nothing";

    // A new popup that starts on the elite tab has no remembered page for the normal one.
    game.Select(CITY_TYPE::ELITE, 101);
    game.Tap("OnNormal");
    EXPECT_EQ(game.Pager(), "<.o") << "a tab first opens at the furthest city reached";
    game.Select(CITY_TYPE::NORMAL, 77);
    // The list has no city 77, so the popup opens on the first page.
    EXPECT_EQ(game.Pager(), "o.>");
}

TEST(CitySelect, TheFirstChoiceCountsOnceThePopupHasShrunkAway) {
    Selecting game;
    game.Select(CITY_TYPE::NORMAL, 1);
    game.Tap("m_enterMenuItem:3");
    // Activated directly while the popup is already closing. This second choice must be dropped,
    // or two notifications would follow.
    game.Named<MenuItem>("m_enterMenuItem").Activate();
    game.Step(8);
    EXPECT_TRUE(game.m_choices.empty());
    game.Step(30);
    ASSERT_EQ(game.m_choices.size(), 1U);
    // City 0x103 with stage 1 in the lowest byte: the card tapped first has won.
    EXPECT_EQ(game.m_choices[0].Int(1), 0x10301);
    EXPECT_EQ(game.Campaign().nCityKey, 0x103);
    EXPECT_FALSE(game.Popup<VChapterSelect>());
}

TEST(CitySelect, TheGuideSwitchesToEliteAndCloses) {
    Selecting game;
    game.Campaign().OnSelect();
    // Sent in the very frame in which the popup is opened, so the switch to the elite list must
    // not wait for the opening animation.
    game.Open(VIEW_GUIDECHAPTER);
    EXPECT_THAT(game.TextOf("m_chapterName"), testing::HasSubstr("精英"));
    game.Run("step 20\ntap OnNormal");
    game.Open(VIEW_GUIDECHAPTERSELECTCLOSE);
    // Arrives while the popup is closing. The title stays on the normal list, so a closing popup
    // no longer obeys the guide.
    game.Open(VIEW_GUIDECHAPTER);
    EXPECT_THAT(game.TextOf("m_chapterName"), testing::HasSubstr("第二卷"));
    game.Step(20);
    EXPECT_TRUE(!game.Popup<VChapterSelect>() && game.m_choices.empty());
}

TEST(CitySelect, TheActivityPageHasNoTabsAndUnlocksNothing) {
    Selecting game;
    game.Select(CITY_TYPE::ACTIVITY, 201, 201);
    // More than the 135 frames that the unlocking tests take to reach a choice, so an unlocking
    // would have shown itself by now.
    game.Step(180);
    EXPECT_EQ(game.Pager(), "o");
    EXPECT_FALSE(game.Named("m_normalMenu").IsShown() || game.Named("m_eliteMenu").IsShown());
    EXPECT_TRUE(game.Find("m_enterMenuItem:201") && game.m_choices.empty());
}

TEST(CitySelect, EightCitiesFitOnAPage) {
    Selecting game;
    // Nine cities, one more than a page holds. 0x265 is last both as written and by value, so it
    // is the one that must not be on the first page.
    game.Chapters().m_tNormalList.at(1).m_tCityKeyMap = {0x108, 0x107, 0x101, 0x102, 0x103, 0x104, 0x105, 0x106, 0x265};
    game.Select(CITY_TYPE::NORMAL, 1);
    game.Run("expect 平定官渡\nexpect-not 长坂坡\ntap m_enterMenuItem:6");
}

TEST(CitySelect, AnUnlockingCardChoosesItsOwnCityEvenWhenItIsRefilledMeanwhile) {
    Selecting game;
    game.Select(CITY_TYPE::NORMAL, 6, 2);
    game.Run("expect 平定涿郡后开启");
    EXPECT_FALSE(game.Find("m_enterMenuItem:2"));
    // After 45 frames the lock text has given way to the name, and within 90 more the card chooses
    // its city without a tap.
    game.Run("step 45\nexpect 广宗\nstep 90");
    EXPECT_EQ(game.Campaign().nCityKey, 0x102);

    // The locked elite city 102 takes over the second card.
    game.Select(CITY_TYPE::NORMAL, 6, 6);
    // The change of tab refills the card while its unlocking runs. The choice must be the city the
    // unlocking began with, 0x106, and not the one the card shows at the end.
    game.Run("tap OnElite\nstep 45\nexpect 定军山\nstep 90");
    EXPECT_EQ(game.Campaign().nCityKey, 0x106);
    // One choice from each unlocking; the refilled card adds none.
    EXPECT_EQ(game.m_choices.size(), 2U);
}

TEST(CityCard, IsLockedByProgressLevelOrServerAndOtherwiseShowsStarsAndTries) {
    test::OnCampaign game;
    game.Receive(message::MsgAckChallengeStarInfo{.m_tStarInfo = {{0x265, {2, 0}}, {0x3C9, {3, 0}}}});
    game.Receive(message::MsgAckChapterOpenInfo{.m_tCloseMap = {0x102}});
    game.City(0x103).m_nLevelLimit = 31;
    // The limit equals the player's level and leaves the city open, while the 31 above locks it.
    game.City(0x104).m_nLevelLimit = 30;
    game.City(0x265).m_nLastTimes = 7;
    game.City(0x3C9).m_nLastTimes = 4;

    // One card serves all the rows, given an empty callback for its choice.
    const auto card = CurScene().Add<VChapterBtn>(nullptr, ChooseCity());
    const struct {
        int32_t key;
        bool isOpen;
        // The rows mix open and locked cities, so stars, tries or a name left over from the row
        // before would show up in the next one.
        const char *stars, *tries;
    } cases[] = {{0x265, true, "12", "7"}, {0x107, false, "", ""}, {0x101, true, "123", ""}, {0x102, false, "", ""},
                 {0x3C9, true, "", "4"},   {0x103, false, "", ""}, {0x104, true, "12", ""},  {0x106, true, "", ""}};
    for (const auto& [key, isOpen, stars, tries] : cases) {
        const rules::CityTmpl& city = game.City(key);
        SCOPED_TRACE(city.m_sName);
        card->UpdateInfo(&city, {});
        EXPECT_EQ(game.Named<MenuItem>("m_enterMenuItem").IsEnabled(), isOpen);
        EXPECT_EQ(game.TextOf("m_cityName"), isOpen ? city.m_sName : "");
        EXPECT_EQ(game.Shows(city.m_sOpenCon), !isOpen);
        // An open city has one more node in its background than a locked one; a refill that kept
        // the old nodes would raise the count.
        EXPECT_EQ(game.Named("m_fieldBgNode").Children().size(), isOpen ? 2U : 1U);
        EXPECT_EQ(game.ShownOfThree(game.Named("m_starNode")), stars);
        // The label is read just when its node is shown, so a hidden node counts as no tries
        // whatever text it still holds.
        EXPECT_EQ(game.Named("m_timeLimitNode").IsShown() ? game.TextOf("m_timesLabel") : "", tries);
    }
    // The last row was an open city, so the button is enabled and the activation reaches the empty
    // callback, which must be tolerated.
    game.Named<MenuItem>("m_enterMenuItem").Activate();
    // No city hides the card, as needed for the places left over on a page that is not full.
    card->UpdateInfo(nullptr, {});
    EXPECT_FALSE(game.Named("m_enterMenuItem").IsShown());
}

}  // namespace
}  // namespace view::chapter
