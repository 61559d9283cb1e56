/*
 * Checks the board that slides in on the campaign screen and offers a stage's drops, its fight and
 * its repeated wipe-outs. The tests start from a campaign screen whose requests are held, change
 * energy, tries or progress through messages or directly in the model, and then tap the board.
 * What it did is read from its labels, from the model's wipe-out count and from the requests that
 * were sent. The count lives in the model and not in the board, so it outlasts a board that is
 * replaced.
 */
#include "view/chapter/stage_board.h"

#include "message/currency.h"
#include "on_campaign.h"
#include "platform/engine.h"
#include "view/smithy/detail_info.h"

namespace view::chapter {
namespace {

using namespace message;
using enum NOTIFY_TAG;

// Goes through a currency message instead of writing the model, so whatever listens for that
// message hears of the change too.
void SetEnergy(test::Game& game, int32_t energy) {
    game.Receive(MsgAckCurrencyPushInfo{.m_tCurrency = {{rules::CURRENCY_TYPE::ENERGY, energy}}});
}

// Press, MoveTo and Release take points and not names, so a held finger needs the button's middle
// in world coordinates.
Point CentreOf(std::string_view name) {
    const Node& node = test::OnCampaign::Named(name);
    return node.ToWorld({node.ContentSize().width / 2, node.ContentSize().height / 2});
}

// From 100000 on, amounts are given in units of 10000: 125000 becomes 12.5w. The sign is dropped,
// so -3 reads 3.
TEST(StageBoard, AbbreviatesLargeAmounts) {
    const std::pair<int32_t, const char*> cases[] = {{99999, "99999"}, {100000, "10w"}, {125000, "12.5w"}, {-3, "3"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(DropAmountText(amount), text);
}

TEST(StageBoard, SlidesInByItsTabsBandOnceItHoldsAStage) {
    test::OnCampaign game;
    const auto& shows = game.Record(CHAPTER_STAGE_INFO_SHOW);
    // Opened without Enter, whose 70 frames would already have carried the avatar to the end of
    // its walk.
    game.Open(VCHAPTER_OPEN_WORLDMAP);
    game.Run("tap m_sprPull\nstep 20");
    EXPECT_FALSE(game.IsBoardShown()) << "the avatar is still on its opening walk";
    game.Step(60);
    // Tapped by position, straight through the shown board. Had the map taken the touch, the label
    // would have changed to 1.
    game.Tap(game.Named("m_LayerDot").ChildByTag(1)->ToWorld({}));
    game.Step(60);
    EXPECT_EQ(game.TextOf("m_labelStage"), "2") << "a shown board keeps touches from the map";

    game.HideBoard();
    // Height 100 is above the band that pulls the board in, and height 20 is within it.
    game.Run("tap 200 100\nstep 20");
    EXPECT_FALSE(game.IsBoardShown());
    game.Run("tap 200 20\nstep 20");
    EXPECT_TRUE(game.IsBoardShown());
    EXPECT_EQ(shows.size(), 2U);
}

TEST(StageBoard, ChallengesWithoutEnergyOrTriesAndARefusalLeavesTheWayBack) {
    test::OnCampaign game(0x26501);
    SetEnergy(game, 0);
    // Nine used tries leave none for 0x26502. That is the stage the board holds, although the
    // screen was entered with the tag of stage 1.
    game.Receive(MsgAckChallengeTimes{.m_tChallengeTimes = {{0x26502, 9}}});
    game.Run("tap m_btnHideBoard\nstep 15\ntap m_sprPull\nstep 20\nexpect 剩余:0次\nexpect 消耗：12\ntap OnCombat");
    // With no energy and no tries the board still sends the request and leaves the refusal to the
    // answer. The id and the way back are set by then and must outlive it.
    game.Refuse(MSG_TAG::CHAPTER_CHALLENGE, 0x1801);

    EXPECT_EQ(game.Sent<MsgDoChapterChlg>().at(0).m_nStageTag, 0x26502);
    EXPECT_EQ(game.Chapters().m_nPreChallengeId, 0x26502);
    const ReturnView& back = base::Require(Views().GetReturnView(), "way back");
    EXPECT_EQ(back.openType, VCHAPTER_OPEN_WORLDMAP);
    EXPECT_EQ(back.params.Int(1), 0x26502);
    // The fallback is true, so this holds only if a false was really stored.
    EXPECT_FALSE(back.params.Bool(2, true));
}

TEST(StageBoard, EachFillReplacesTheDropsAndTheAction) {
    test::OnCampaign game(0x10101);
    EXPECT_TRUE(game.Find("OnWipe") && !game.Find("OnCombat"));
    EXPECT_EQ(game.TextOf("m_lastTimesTTF"), "剩余:99次");
    EXPECT_FALSE(game.Named("m_drop3Node").Children().empty());

    // One drop has no amount and the other is 150000, shown as 15w. Two drops are laid out in
    // m_drop2Node, so the nodes for one and for three must end up empty, the latter having been
    // filled before.
    game.City(0x101).m_tStages.at(1).m_tRewards = {{1001, std::nullopt}, {1101, 150000}};
    game.Open(GUIDE_VCHAPER, {1});
    game.Run("wait OnCombat\nstep 20\nexpect 15w");
    EXPECT_FALSE(game.Find("OnWipe") || game.Find("m_addTimesLayer"));
    EXPECT_TRUE(game.Named("m_drop1Node").Children().empty() && game.Named("m_drop3Node").Children().empty());

    game.Run("tap m_drop2Node\nstep 20");
    EXPECT_TRUE(FindPopup(smithy::VSmithyDetailInfo::NAME));
}

TEST(StageBoard, AHeldStepperRepeatsUpToItsLimitsUntilTheFingerOrTheBoardLeaves) {
    test::OnCampaign game(0x10101);
    // Nine wipe-outs at six energy each, which makes 9 the upper limit below.
    SetEnergy(game, 6 * 9);
    auto& input = Engine::Current().GetInput();
    // A reference to the model's own counter, so each check reads the current value.
    const int32_t& times = game.Chapters().m_nWipeTimes;
    const Point add = CentreOf("m_addTimesLayer");
    const Point reduce = CentreOf("m_reduceTimesLayer");

    input.Press(add);
    game.Step(33);
    EXPECT_EQ(times, 2);
    // The count is 2 after 33 frames and gains two more in the next 12, so the repeats set in
    // after a delay.
    game.Step(12);
    EXPECT_EQ(times, 4);
    // The finger slides to the other button without lifting. That ends the adding but does not
    // start the reducing, so the count stays 4.
    input.MoveTo(reduce);
    game.Step(30);
    input.Release(reduce);
    game.Expect("扫荡：4次");

    for (const auto& [button, limit] : {std::pair(add, 9), std::pair(reduce, 1)}) {
        input.Press(button);
        game.Step(120);
        input.Release(button);
        game.Step();
        EXPECT_EQ(times, limit);
    }

    input.Press(add);
    game.Step(2);
    // The loop above left the count at 1 and the new press made it 2. The board is then replaced
    // under the finger, and 60 more frames with the finger down must add nothing.
    game.Open(CHAPTER_UPDATE_VCHAPTER, {0x10201});
    game.Step(60);
    input.Release(add);
    game.Run("expect 扫荡：2次\ntap OnWipe");
    const MsgDoChapterWipeOut request = game.Sent<MsgDoChapterWipeOut>().at(0);
    // 0x10201 without its lowest byte, since a wipe-out names the city and not the stage.
    EXPECT_EQ(request.m_nCityKey, 0x102);
    EXPECT_EQ(request.m_nTimes, 2);
}

TEST(StageBoard, RefusesAWipeOutThatEnergyOrTriesDoNotAllow) {
    test::OnCampaign game;
    const auto expectRefusal = [&](std::string_view toast) {
        game.Run("tap OnWipe\nstep 15");
        game.Expect(toast);
        EXPECT_FALSE(game.IsBoardShown());
        // The same toast is expected twice in a row further down, so the old one must be gone
        // before the next refusal is judged.
        game.WaitUntil([&] { return !game.Shows(toast); }, "the toast to go");
    };

    game.Receive(MsgAckChapterInfo{.m_Progress = {0x26503}});
    game.Enter({0x26501});
    game.Receive(MsgAckChallengeTimes{.m_tChallengeTimes = {{0x26503, 4}}});
    expectRefusal("挑战次数已用完");

    // The limit is put on stage 2 while the tag entered next names stage 1. The count of 0 shows
    // that the board holds stage 2.
    game.City(0x101).m_tStages.at(2).m_nHasLimit = 1;
    game.Enter({0x10101});
    game.Expect("剩余:0次");
    expectRefusal("目前不能扫荡");

    SetEnergy(game, 5);
    // Five energy does not pay for one wipe-out, so the stored 3 has to come down to 0, and
    // neither button moves it from there.
    game.Chapters().m_nWipeTimes = 3;
    game.Enter({0x10201});
    game.Run("tap m_addTimesLayer\ntap m_reduceTimesLayer\nexpect 扫荡：0次");
    expectRefusal("目前不能扫荡");
    // The refusals are made on the spot, without asking the server.
    EXPECT_TRUE(game.Sent<MsgDoChapterWipeOut>().empty());
}

}  // namespace
}  // namespace view::chapter
