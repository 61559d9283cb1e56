// The guides of recruiting, composing, the lineup, the achievements and the weapons on the screens that they lead the
// player through: where their highlights lie, and what their taps do for the player.
#include "harness/at_home.h"
#include "message/guide.h"
#include "message/lineup.h"
#include "message/upgrade.h"
#include "server/features/campaign.h"
#include "server/features/items.h"
#include "server/features/rangers.h"
#include "server/stand_in.h"
#include "view/guide/highlights.h"

namespace view::guide {
namespace {

using enum NOTIFY_TAG;

// Every system open, and no guide due: the steps run only when a test starts them.
struct RecruitGuides : test::Fixture<test::AtHome> {
    RecruitGuides() : Fixture(launch::Options{.m_test = server::TestProfile{.m_allGuides = true}}) {}
};

TEST_F(RecruitGuides, HighlightsLieOverTheControlsThatTheScreensName) {
    const Params city1{0x10101, false};
    ExpectHighlightsOnTarget(*this, {
                                        {"7_2", DRAWRANGER_MAINVIEW_OPEN, {}},
                                        {"11_2", DRAWRANGER_MAINVIEW_OPEN, {}},
                                        {"11_1", PLAYER_MAINMENU_OPEN, {}},
                                        {"10_2", PLAYER_MAINMENU_OPEN, {}},
                                        {"15_1", PLAYER_MAINMENU_OPEN, {}},
                                        {"8_1", VCHAPTER_OPEN_WORLDMAP, city1},
                                        {"9_1", VCHAPTER_OPEN_WORLDMAP, city1},
                                        {"10_1", VCHAPTER_OPEN_WORLDMAP, city1},
                                        {"8_3", RANGER_LISTVIEW_OPEN, {}},
                                        {"12_2", RANGER_LISTVIEW_OPEN, {}},
                                        {"15_2", RANGER_LISTVIEW_OPEN, {}},
                                        {"9_2", LINEUP_MAINVIEW_OPEN, {}},
                                    });

    // With one ranger owned and 张飞's souls complete, the second entry is his, with its compose button.
    GetStandIn().EditPlayers([](server::Player& player) { player.Get<server::Items>().Add(2003, 20); });
    ExpectHighlightsOnTarget(*this, {{"8_2", RANGER_LISTVIEW_OPEN, {Param(), 2}}});
}

// The first three cities passed, the first ranger and `extra` more owned, and 张飞's souls complete.
void BeforeComposing(server::Player& player, int extra) {
    auto& campaign = player.Get<server::Campaign>();
    for (int32_t city = 1; city <= 3; ++city) {
        const rules::CityTmpl& tmpl =
            base::Require(campaign.Templates().GetCityTmpl(rules::MakeCityKey(rules::CITY_TYPE::NORMAL, city)), "city");
        campaign.Clear(tmpl.m_tStages.rbegin()->second);
    }
    for (int hero = 0; hero < extra; ++hero) player.Get<server::Rangers>().Grant(104 + hero);
    player.Get<server::Items>().Add(2003, 20);
}

// With the tutorial on, up to the draw's guide: whatever the rangers owned, once the third city is passed the way
// leads from the campaign to the ranger screen, on the entry that the step composes, whose button is in view, and the
// tap composes that ranger; with the road's two, that entry is the third.
TEST(ComposeGuide, LeadsToTheComposeButtonOfTheRangerThatItComposesWhateverTheRangersOwned) {
    for (const int owned : {1, 2, 6}) {
        SCOPED_TRACE(owned);
        test::AtHome game(launch::Options{.m_test = server::TestProfile{.m_guides = {1, 2, 3, 4, 5, 17, 6, 18, 7, 101,
                                                                                     102, 103, 104, 105, 106, 107}}});
        game.GetStandIn().EditPlayers([owned](server::Player& player) { BeforeComposing(player, owned - 1); });
        game.Step(2);
        game.Reopen();
        game.Run(
            "wait VChapter\nwait m_sprTouch\nexpect 魂魄已经集齐，去看看武将\nlead m_btnRanger\nwait VRangerList\n"
            "expect 20/20\nlead m_austausch\nstep 60\n"
            "expect 加入了兵团\ntap 480 320\nstep 10\nwait m_sprTouch\nexpect 回到战场，攻取洛阳");
        const auto composed = game.Sent<message::MsgDoComposeRanger>();
        ASSERT_EQ(composed.size(), 1U);
        EXPECT_EQ(composed[0].m_nTmplID, 103);
        const auto completions = game.Sent<message::MsgDoCompleteGuide>();
        ASSERT_EQ(completions.size(), 1U);
        EXPECT_EQ(completions[0].m_nGuideID, 8);
    }
}

// A player who composed the ready ranger by hand before the guide led there: a tip over the way to the ranger screen
// that does not say the souls are complete, the word in place of the button, then the tip over the way back, which
// leads to the fifth city.
TEST(ComposeGuide, AfterTheReadyRangerWasComposedByHandTheWordAndTheTipLeadBackToTheFifthCity) {
    test::AtHome game(launch::Options{
        .m_test = server::TestProfile{.m_guides = {1, 2, 3, 4, 5, 17, 6, 18, 7, 101, 102, 103, 104, 105, 106, 107}}});
    game.GetStandIn().EditPlayers([](server::Player& player) {
        BeforeComposing(player, 1);
        player.Get<server::Items>().Spend(2003, 20);
        player.Get<server::Rangers>().Grant(103);
    });
    game.Step(2);
    game.Reopen();
    game.Run(
        "wait VChapter\nwait m_sprTouch\nexpect 去看看武将\nexpect-not 魂魄已经集齐\nlead m_btnRanger\n"
        "wait VRangerList\nwait m_sprTouch\nexpect 魂魄还未集齐\nstep 30\n"
        "tap 480 320\nstep 30\nexpect 回到战场，攻取洛阳\nlead m_btnBarReturn\nwait VChapter\nstep 30\nexpect 洛阳");
    EXPECT_TRUE(game.Sent<message::MsgDoComposeRanger>().empty());
    const auto completions = game.Sent<message::MsgDoCompleteGuide>();
    ASSERT_EQ(completions.size(), 1U);
    EXPECT_EQ(completions[0].m_nGuideID, 8);
}

// Once the third city is passed, the fourth city's story leads home to the campaign at the fourth city, and plays
// there: the lead of a step to its own screen does not keep the step back on it.
TEST_F(RecruitGuides, TheFourthCitysStoryPlaysOnTheCampaignThatItsStepLedTo) {
    GetStandIn().EditPlayers([](server::Player& player) { BeforeComposing(player, 0); });
    Step(2);
    GuideStep::StartStep("7_1");
    Reopen();
    WaitFor("VScenario");
    const auto completions = Sent<message::MsgDoCompleteGuide>();
    ASSERT_EQ(completions.size(), 1U);
    EXPECT_EQ(completions[0].m_nGuideID, 7);
}

// With no souls complete the compose page shows no button: a word says where souls come from, and its tap goes on as
// the button's would, with no request, and at once to the next tip, since no compose popup will bring it. Also when
// the screen showed an owned ranger.
TEST_F(RecruitGuides, WithNoSoulsCompleteTheComposeStepSaysSoAndGoesOnWithoutARequest) {
    Open(RANGER_LISTVIEW_OPEN);
    Step(30);
    GuideStep::StartStep("8_2");
    Wait("m_sprTouch");
    Expect("魂魄还未集齐");
    EXPECT_EQ(CurScene().Find("m_sprPointer"), nullptr);
    Run("step 30\ntap 480 320\nstep 5\nexpect-not 魂魄还未集齐\nstep 30\nexpect 回到战场，攻取洛阳");
    EXPECT_TRUE(Sent<message::MsgDoComposeRanger>().empty());
    const auto completions = Sent<message::MsgDoCompleteGuide>();
    ASSERT_EQ(completions.size(), 1U);
    EXPECT_EQ(completions[0].m_nGuideID, 8);
    EXPECT_FALSE(StepNamed("8_2")->IsWaiting());
    ExpectOverTarget(*this, "8_3");

    // Nothing of the guide waits for a later popup.
    const NodePtr tip = StepNamed("8_3")->Overlay();
    DispatchNotification(PRACTICE_PRACTICE_GUIDE);
    Step(5);
    EXPECT_EQ(StepNamed("8_3")->Overlay(), tip);
    const auto& campaigns = Record(VCHAPTER_OPEN_WORLDMAP);
    Run("lead m_btnBarReturn\nwait VChapter");
    EXPECT_EQ(campaigns.size(), 1U);
    EXPECT_FALSE(StepNamed("8_3")->IsWaiting());
    DispatchNotification(PRACTICE_PRACTICE_GUIDE);
    Step(5);
    EXPECT_EQ(StepNamed("8_3")->Overlay(), nullptr);
}

TEST_F(RecruitGuides, WithNobodyIdleTheLineupStepSendsNothingButStillCompletesAndGoesOn) {
    Open(LINEUP_MAINVIEW_OPEN);
    Step(90);
    GuideStep::StartStep("9_3");
    Wait("m_sprTouch");
    Tap({480, 320});
    Step(5);
    EXPECT_TRUE(Sent<message::MsgDoSaveLineup>().empty());
    const auto completions = Sent<message::MsgDoCompleteGuide>();
    ASSERT_EQ(completions.size(), 1U);
    EXPECT_EQ(completions[0].m_nGuideID, 9);
    EXPECT_TRUE(StepNamed("9_4")->IsWaiting());
    EXPECT_EQ(StepNamed("9_3")->Overlay(), nullptr);
}

TEST_F(RecruitGuides, TheWeaponGuideWaitsForTheMainMenuToArriveEvenWhenItIsShown) {
    GuideStep::StartStep("15_1");
    Step(30);
    EXPECT_EQ(StepNamed("15_1")->Overlay(), nullptr);
    Reopen();
    Step(60);
    EXPECT_NE(StepNamed("15_1")->Overlay(), nullptr);
}

TEST_F(RecruitGuides, TheRecruitingStepLeadsFromAnyScreenToTheRecruitScreenAndDraws) {
    const auto& openings = Record(DRAWRANGER_MAINVIEW_OPEN);
    GuideStep::StartStep("7_2");
    Open(VCHAPTER_OPEN_WORLDMAP, {0x10101, false});
    Wait("m_sprTouch");
    EXPECT_EQ(openings.size(), 1U);
    Step(30);
    Tap("m_sprTouch");
    Step(3);
    const auto completions = Sent<message::MsgDoCompleteGuide>();
    ASSERT_EQ(completions.size(), 1U);
    EXPECT_EQ(completions[0].m_nGuideID, 7);
    EXPECT_TRUE(StepNamed("7_3")->IsWaiting() || StepNamed("7_3")->Overlay());
}

}  // namespace
}  // namespace view::guide
