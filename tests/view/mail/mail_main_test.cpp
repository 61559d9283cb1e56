/*
 * Follows letters from the server's push through the model's order to the text and buttons of the
 * mail screen. The tests play the server: Letter and Push build a MsgAckMailInfo, Receive hands it
 * over, Listed reads the model and Screen() the open view. A push before OpenMail tests the first
 * display, one after it a live update. The screen's index counts from 1 in the listed order, and 0
 * means that nothing is chosen.
 */
#include "view/mail/mail_main.h"

#include "harness/at_home.h"
#include "model/mail/mail_manager.h"

namespace view::mail {
namespace {

using message::MailInfo;
using message::MsgAckMailInfo;
using test::AtHome;

constexpr int32_t WELCOME = 1;  // the new player's letter

// By default the letter is unclaimed and listed. The tests pass status 2 to take a letter off the
// list, and 3 for one that is kept but not listed. Letters written by the server itself have
// tmplId 0 and a mailType other than 0.
MailInfo Letter(int32_t id, int32_t tmplId, int64_t mailType = 0, int32_t status = 1) {
    return {.id = id,
            .tmplId = tmplId,
            .mailType = mailType,
            .status = status,
            .rewardType = 2,
            .rewardId = 2,
            .rewardValue = 10,
            .headId = 4,
            .name = "来使",
            .title = "书信" + std::to_string(id),
            .content = "正文"};
}

// The map is keyed by id, so of two letters with the same id in one push the later one stays.
MsgAckMailInfo Push(std::initializer_list<MailInfo> letters) {
    MsgAckMailInfo push;
    for (const MailInfo& letter : letters) push.mailMap[letter.id] = letter;
    return push;
}

std::vector<int32_t> Listed() {
    std::vector<int32_t> ids;
    for (const MailInfo& letter : FindModel<MailManager>().m_tIndexMailMap) ids.push_back(letter.id);
    return ids;
}

struct MailScreen : test::Fixture<AtHome> {
    // The cast throws if another screen is open, so OpenMail or its equivalent has to come first.
    VMailMain& Screen() const { return dynamic_cast<VMailMain&>(*Views().m_curLayerCtrl); }

    void OpenMail() {
        Tap("m_btnMail");
        Step(10);
        // A failed ASSERT leaves just this helper; the calling test runs on.
        ASSERT_EQ(Views().m_curTag, VMailMain::NAME);
    }
};

TEST_F(MailScreen, TheMailDotFollowsTheUnclaimedList) {
    EXPECT_TRUE(Named("m_maildot").IsVisible());
    // The same id with status 2 claims the only letter, and the dot goes out.
    Receive(Push({Letter(WELCOME, 1, 0, 2)}));
    EXPECT_FALSE(Named("m_maildot").IsVisible());
    Receive(Push({Letter(9, 3)}));
    EXPECT_TRUE(Named("m_maildot").IsVisible());
}

TEST_F(MailScreen, LettersOfTheServerComeFirstThenByTemplateThenById) {
    Receive(Push({Letter(WELCOME, 1, 0, 2), Letter(20, 3), Letter(21, 1), Letter(22, 0, 5), Letter(23, 1),
                  Letter(24, 0, 7), Letter(25, 77), Letter(26, 2, 0, 3)}));
    // 22 and 24 have no template and lead. Template 1 then gives 21 and 23 by id, template 3 gives
    // 20 and template 77 gives 25. The welcome letter was claimed in the same push.
    EXPECT_EQ(Listed(), (std::vector{22, 24, 21, 23, 20, 25}));
    EXPECT_TRUE(FindModel<MailManager>().m_tMailMap.contains(26));  // kept, but not listed
    // 404 was never listed, so claiming it changes nothing; 21 leaves.
    Receive(Push({Letter(21, 1, 0, 2), Letter(404, 1, 0, 2)}));
    EXPECT_EQ(Listed(), (std::vector{22, 24, 23, 20, 25}));
    // A push holds changes and not the whole mailbox, so an empty one removes nothing.
    Receive(Push({}));
    EXPECT_EQ(Listed(), (std::vector{22, 24, 23, 20, 25}));
}

TEST_F(MailScreen, OpensOnTheFirstLetterAndClaimingTheLastChoosesTheNewLast) {
    Receive(Push({Letter(10, 2), Letter(11, 3)}));
    OpenMail();
    EXPECT_EQ(Screen().m_nIndex, 1);
    EXPECT_EQ(Screen().mailInfo->id, WELCOME);
    Expect("欢迎来到乱世");

    Screen().FreshInfo(3);
    EXPECT_EQ(Screen().mailInfo->id, 11);
    // Keeps the claim unanswered, so that the test can send the reply and the push one at a time
    // and look in between.
    HoldRequests();
    Tap("m_btnReceive");
    Step(5);
    ASSERT_EQ(Sent<message::MsgDoReceiveReward>().size(), 1U);
    EXPECT_EQ(Sent<message::MsgDoReceiveReward>()[0].m_nID, 11);
    Receive(message::MsgAckReceiveReward{});
    EXPECT_EQ(Screen().mailInfo->id, 11);  // until the server says that it is claimed
    Receive(Push({Letter(11, 3, 0, 2)}));
    // Letter 11 was third of three. Without it position 3 is past the end, and the choice falls
    // back to the new last, 10 at position 2.
    EXPECT_EQ(Screen().m_nIndex, 2);
    EXPECT_EQ(Screen().mailInfo->id, 10);
}

TEST_F(MailScreen, LettersArrivingInAnEmptyMailboxChooseTheFirst) {
    Receive(Push({Letter(WELCOME, 1, 0, 2)}));
    OpenMail();
    EXPECT_TRUE(Named("m_nothingNode").IsVisible());
    EXPECT_FALSE(Named("m_infoNode").IsVisible());
    EXPECT_EQ(Screen().m_nIndex, 0);
    // Position 1 does not exist in an empty list. Neither choosing it nor claiming afterwards may
    // send a request.
    Screen().FreshInfo(1);
    CallCurrent("OnReceiveReward");  // nothing is chosen
    Step(5);
    EXPECT_TRUE(Sent<message::MsgDoReceiveReward>().empty());

    Receive(Push({Letter(30, 0, 9), Letter(31, 3)}));
    EXPECT_TRUE(Named("m_infoNode").IsVisible());
    EXPECT_EQ(Screen().m_nIndex, 1);
    // The server's own letter sorts before the templated 31, although both arrive together.
    EXPECT_EQ(Screen().mailInfo->id, 30);
    EXPECT_EQ(TextOf("m_npcName"), "来使");  // the server's own sender and text
    EXPECT_EQ(TextOf("m_contentTTF"), "正文");
    Tap("m_btnReceive");
    Step(20);
    ASSERT_EQ(Sent<message::MsgDoReceiveReward>().size(), 1U);
    EXPECT_EQ(Sent<message::MsgDoReceiveReward>()[0].m_nID, 30);
}

TEST_F(MailScreen, ACurrencyRewardHasNoDetailAndAnItemRewardOpensIt) {
    OpenMail();
    // The welcome letter's reward is a currency, which has no detail to open.
    EXPECT_FALSE(Named<MenuItem>("m_viewDetialMenu").IsEnabled());
    EXPECT_FALSE(Named("m_detailMenu").IsVisible());
    EXPECT_EQ(Screen().fillColor, (Color{1, 117, 6}));
    EXPECT_EQ(Screen().strokeColor, kWhite);

    // The server's own letter sorts ahead of the welcome letter and so becomes the chosen one.
    // Reward type 1 makes its reward an item, whose quality decides the fill colour.
    MailInfo herbs = Letter(40, 0, 3);
    herbs.rewardType = 1;
    herbs.rewardId = 1104;  // of quality 5
    herbs.rewardValue = 5;
    Receive(Push({herbs}));
    EXPECT_EQ(Screen().mailInfo->id, 40);
    EXPECT_TRUE(Named<MenuItem>("m_viewDetialMenu").IsEnabled());
    EXPECT_EQ(TextOf("m_rewardName"), "凤凰翎 * 5");
    EXPECT_EQ(Screen().fillColor, (Color{255, 144, 0}));
    Tap("OnDetail");
    Step(10);
    Expect("征战赤壁可得");
}

TEST_F(MailScreen, TheSpeechFrameFollowsTheTextWithinItsBounds) {
    OpenMail();
    // Each call pushes id 50 again, which replaces the letter in place, so the open screen redraws
    // without being opened anew.
    const auto frameHeight = [&](std::string text) {
        MailInfo letter = Letter(50, 0, 1);
        letter.content = std::move(text);
        Receive(Push({letter}));
        return Named("m_talkFrame").ContentSize().height;
    };
    // The frame is the text's height plus 25, held between 100 and 250: one character stays at the
    // lower bound, forty lines stop at the upper, and three lines fall between.
    EXPECT_EQ(frameHeight("短"), 100);
    std::string longText;
    for (int line = 0; line < 40; ++line) longText += "主公连克数城。\n";
    EXPECT_EQ(frameHeight(longText), 250);
    const double some = frameHeight("主公，一行。\n二行。\n三行。");
    EXPECT_EQ(some, Named("m_contentTTF").ContentSize().height + 25);
}

}  // namespace
}  // namespace view::mail
