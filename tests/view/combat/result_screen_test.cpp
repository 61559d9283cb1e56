/*
 * The tests write a result and rewards into the record of a staged battle, open the result screen
 * on it and follow its animation by frames. Reach comes before Show, because the screen takes the
 * player's level and experience as those after the battle and works back from them to where the
 * bar starts. The remaining checks cover the level panel, which holds back the close button until
 * it is tapped away, and the rematch.
 */
#include "message/chapter.h"
#include "model/item/drop_manager.h"
#include "model/player/player_manager.h"
#include "view/combat/shown_battle.h"
#include "view/core/view_manager.h"

namespace view::combat {
namespace {

using rules::RESULT_TYPE;
using rules::RewardInfo;
using testing::ElementsAre;

RewardInfo Reward(DROP_TYPE type, int32_t id, int32_t amount) {
    return {.m_nType = static_cast<uint8_t>(type), .m_nTmplID = id, .m_nAmount = amount};
}

struct ResultScreen : testing::Test {
    ResultScreen() {
        m_game.Login();
        m_game.Stage(ShownBattle::Between({{5, 101}}, {{5, 532}}));
    }

    static rules::CombatRecord& Record() { return ShownBattle::Field().m_fieldStrategy.combatRecord; }
    // The current layer is looked up on each call, so this works only while the result screen is
    // that layer. It is static so that the lambda in Show can use it without a capture.
    static NodePtr Member(std::string_view name) { return Views().m_curLayerCtrl->Member(name); }
    static std::string Amount(int row) {
        return Member("m_nodeRwdLabel")->ChildByTag(row)->ChildByTag<Label>(2)->Text();
    }
    // The bar is 14 wide at a share of 0 and 380 at a share of 1; a width of 197 gives 183 / 366,
    // or one half.
    static double BarShare() { return (Member("m_sprExpBar")->ContentSize().width - 14) / (380 - 14); }

    // Only level and experience change; the rest of the player's info is copied from the model and
    // sent back as the server would send it.
    void Reach(int32_t level, int32_t exp) {
        rules::PlayerInfo info = FindModel<PlayerManager>().Info();
        info.m_nLevel = level;
        info.m_nExp = exp;
        m_game.Receive(message::MsgAckPlayerBriefInfo{.m_BriefInfo = info});
    }

    // Up to the frame in which the buttons appear.
    void Show(RESULT_TYPE result, std::vector<RewardInfo> rewards = {}) {
        Record().m_nResult = result;
        Record().m_tRewards = std::move(rewards);
        m_game.Open(NOTIFY_TAG::VCOMBATRESULT_OPEN);
        m_game.WaitUntil([] { return Member("m_menu")->IsVisible(); }, "the buttons");
    }

    ShownBattle m_game;
};

TEST_F(ResultScreen, CountsUpInStepsAndGivesOtherRewardsTheFreeSlots) {
    Reach(4, 120);
    // The currency reward of 0 gets no row, so the 45 stands in row 2.
    std::vector rewards{Reward(DROP_TYPE::PLAYER_EXP, 0, 100), Reward(DROP_TYPE::CURRENCY, 1, 0),
                        Reward(DROP_TYPE::CURRENCY, 1, 45)};
    rewards.insert(rewards.end(), 9, Reward(DROP_TYPE::CURRENCY, 2, 5));
    Show(RESULT_TYPE::WIN, rewards);
    // The player already has 120 with the 100 gained, so the bar starts at 20.
    EXPECT_DOUBLE_EQ(BarShare(), 20.0 / 152);

    std::set<int> shown;
    // The set drops repeated values, so only the steps count: fourteen of 7 reach 98, and the last
    // one stops at 100.
    for (int frame = 0; frame < 40; ++frame, m_game.Step()) shown.insert(std::stoi(Amount(1)));
    EXPECT_THAT(shown, ElementsAre(0, 7, 14, 21, 28, 35, 42, 49, 56, 63, 70, 77, 84, 91, 98, 100));
    EXPECT_EQ(Amount(2), "+45");
    EXPECT_DOUBLE_EQ(BarShare(), 120.0 / 152);
    EXPECT_TRUE(Member("m_nodeRwdSpr")->ChildByTag(5)->IsVisible());
    EXPECT_TRUE(Member("m_labelRwdSpr")->IsVisible());
}

TEST_F(ResultScreen, TheLevelPanelComesWhenTheBarCrossesAndATapPutsItAway) {
    Reach(3, 10);
    Show(RESULT_TYPE::WIN, {Reward(DROP_TYPE::PLAYER_EXP, 0, 30)});
    // 10 less the 30 gained is 20 short of level 3, so the bar starts in level 2 at 68 - 20 = 48.
    EXPECT_DOUBLE_EQ(BarShare(), 48.0 / 68);
    m_game.Step(16);
    EXPECT_FALSE(Member("m_layerLvUp")->IsVisible());
    m_game.Step(60);
    EXPECT_DOUBLE_EQ(BarShare(), 10.0 / 108);
    m_game.Expect("可上阵三名武将");
    m_game.ExpectNot("武将等级上限");
    EXPECT_EQ(Member("m_panelLvUp")->ContentSize().height, 330);
    EXPECT_FALSE(m_game.Find("OnClose"));

    m_game.Run("tap 480 68 \n step 60");
    EXPECT_TRUE(m_game.Find("OnClose"));
}

TEST_F(ResultScreen, WithoutANewFeatureTheLevelPanelEndsUnderItsLastRow) {
    Reach(2, 10);
    Show(RESULT_TYPE::WIN, {Reward(DROP_TYPE::PLAYER_EXP, 0, 30)});
    m_game.Step(60);
    const NodePtr rows = Member("m_nodeLvUp");
    ASSERT_FALSE(rows->ChildByTag(3)->IsVisible());
    ASSERT_TRUE(rows->ChildByTag(2)->IsVisible());

    const double lastRow = rows->ChildByTag(2)->Position().y;
    const double goOn = Member("m_labelGoOn")->Position().y;
    const NodePtr panel = Member("m_panelLvUp");
    // The panel is placed by its middle, so its top lies half its height above its position. With
    // the top held at 175, a change in height must move the position by half as much.
    const double top = panel->Position().y + panel->ContentSize().height / 2;
    EXPECT_LT(goOn, lastRow - 20);
    EXPECT_GT(goOn, lastRow - 60);
    EXPECT_DOUBLE_EQ(goOn - (top - panel->ContentSize().height), 21);
    EXPECT_DOUBLE_EQ(top, 175);
}

TEST_F(ResultScreen, ALevelFromAWipeOutOutlastsALossAndIsShownAfterTheNextWin) {
    Reach(9, 200);
    Show(RESULT_TYPE::LOSE);
    EXPECT_NE(m_game.TextOf("m_labelFailHint"), "");
    EXPECT_FALSE(m_game.Find("OnReChallenge"));

    // This gain crosses no level, as 200 - 30 is still 170. The panel comes from the level-up left
    // pending by the loss, and showing it clears the flag.
    Show(RESULT_TYPE::WIN, {Reward(DROP_TYPE::PLAYER_EXP, 0, 30)});
    m_game.Step(20);
    EXPECT_FALSE(Member("m_layerLvUp")->IsVisible());
    m_game.Run("step 60 \n expect 武将等级上限");
    EXPECT_FALSE(FindModel<PlayerManager>().m_bLevelUp);
}

TEST_F(ResultScreen, AReplayAnnouncesWhatWasReportedAndARefusedRematchLeavesTheScreen) {
    // The two results differ on purpose: the heading must follow the reported one.
    Record().m_nReportedResult = RESULT_TYPE::WIN;
    Show(RESULT_TYPE::LOSE);
    EXPECT_TRUE(Member("m_nodeWin")->IsVisible());

    m_game.Run("tap OnReChallenge \n step 5");
    EXPECT_EQ(m_game.Sent<message::MsgDoChapterChlg>().size(), 1U);
    EXPECT_EQ(m_game.Screen(), "VCombatResult");
    EXPECT_TRUE(m_game.Find("OnClose"));
}

}  // namespace
}  // namespace view::combat
