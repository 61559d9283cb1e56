/*
 * The tests raise toasts, dialogs, queued popups and a script error over the first screen and look
 * at what is shown and what can still be tapped. The button OnChangeServer of that screen serves
 * as a probe: Find returns it only while nothing above blocks it. Callbacks write into local
 * strings, so the order of the taps can be read from the text.
 */
#include "harness/game.h"
#include "view/common/queued_popups.h"
#include "view/core/view.h"

namespace view {
namespace {

struct Dialogs : testing::Test {
    Dialogs() { m_game.Wait("OnChangeServer"); }

    void WaitFor(const std::string& text) {
        m_game.WaitUntil([&] { return m_game.Shows(text); }, text);
    }

    test::Game m_game;
};

TEST_F(Dialogs, EachToastRemovesOnlyItselfAndBlocksNothing) {
    PopError("第一");
    // The gap of 60 frames lets the first toast end while the second is still up.
    m_game.Step(60);
    PopError("第二");
    EXPECT_TRUE(m_game.Find("OnChangeServer"));
    m_game.WaitUntil([&] { return !m_game.Shows("第一"); }, "the first toast's end");
    m_game.Expect("第二");
}

TEST_F(Dialogs, StackedDialogsKeepTheirOwnCallbacksAndBlockWhatLiesBelow) {
    std::string confirmed;
    VConfirm::PopConfirm("下", [&] { confirmed += "lower "; });
    VConfirm::PopConfirm(
        "上", [&] { confirmed += "upper "; }, true);
    // The lower dialog was opened without the flag that leaves out the cancel button, yet nothing
    // is found, because the upper dialog covers it.
    EXPECT_FALSE(m_game.Find("OnCancel"));
    // The flag also gives the upper dialog a button of another name, so the two taps cannot be
    // confused.
    m_game.Run("tap m_btnReconnect \n tap m_btnConfirm");
    EXPECT_EQ(confirmed, "upper lower ");

    VGoldconfirm({.m_onConfirm = [&] { confirmed = "spent"; }, .m_amount = 250});
    m_game.Run("expect 提示！ \n expect 250 \n tap OnCancel");
    VGoldconinsufficient::Open();
    m_game.Tap("OnClose");
    EXPECT_NE(confirmed, "spent");
    EXPECT_TRUE(m_game.Find("OnChangeServer"));
}

TEST_F(Dialogs, TheSpinnerBlocksAtOnceShowsLaterAndIsNotCounted) {
    VWaiting::StartWaiting();
    VWaiting::StartWaiting();
    // The wheel exists from the start but is transparent; it is still so after 25 frames and fully
    // visible after 40.
    const NodePtr wheel = CurScene().Find("m_sprRotate");
    m_game.Step(25);
    EXPECT_EQ(wheel->Opacity(), 0);
    m_game.Step(15);
    EXPECT_EQ(wheel->Opacity(), 255);

    VWaiting::StopWaiting();
    EXPECT_FALSE(m_game.Find("OnChangeServer"));
    VWaiting::StopWaiting();
    EXPECT_TRUE(m_game.Find("OnChangeServer"));
}

TEST_F(Dialogs, QueuedPopupsAppearInTurnAndCanBeSeen) {
    Ui().PushRewards({{"甲*1"}, {"乙*2"}, {"丙*3"}, {"丁*4"}});
    Ui().PushText("末尾");
    // The fourth reward does not fit beside the first three and gets a box of its own after
    // theirs.
    WaitFor("丙*3");
    m_game.ExpectNot("丁*4");
    WaitFor("丁*4");
    m_game.ExpectNot("甲*1");
    EXPECT_EQ(CurScene().Find("m_itembg")->ContentSize(), (Size{450, 200}));
    WaitFor("末尾");

    const NodePtr queue = CurScene().ChildByTag(ViewManager::POPUP_TAG);
    EXPECT_EQ(queue->ChildByTag(1)->Opacity(), 255);
    // The queue's node is hidden at the end, so the pointer taken above is asked for its
    // visibility.
    m_game.WaitUntil([&] { return !queue->IsVisible(); }, "the queue's end");
}

TEST_F(Dialogs, PricesAndRewardsShowTheirCurrencysIcon) {
    const auto count = [](const char* picture) {
        int found = 0;
        CurScene().Visit([&](Node& node) {
            const auto* sprite = dynamic_cast<Sprite*>(&node);
            // Textures are compared by identity, which relies on LoadPicture giving the same
            // texture for the same path.
            found += sprite && sprite->GetPicture().texture == LoadPicture(picture).texture;
        });
        return found;
    };
    VGoldconfirm({.m_currencyType = 1});
    // There is no currency 99, and its dialog falls back to the icon of currency 2.
    VGoldconfirm({.m_currencyType = 99});
    EXPECT_EQ(count("view/icon/currency/1.png"), 1);
    EXPECT_EQ(count("view/icon/currency/2.png"), 1);

    Ui().PushRewards({{.m_name = "元宝*5", .m_itmeid = 2}, {.m_name = "无名*1", .m_itmeid = 99}});
    WaitFor("元宝*5");
    EXPECT_EQ(count("view/icon/currency_big/2.png"), 1);
    const NodePtr rows = CurScene().Find("m_itmelist");
    EXPECT_TRUE(rows->ChildByTag(1)->ChildByTag(1)->IsVisible());
    EXPECT_FALSE(rows->ChildByTag(2)->ChildByTag(1)->IsVisible());  // no empty frame beside a reward without an icon
}

TEST_F(Dialogs, AScriptErrorShowsItsTraceAndTheGameGoesOn) {
    m_game.KeepScriptErrors();
    // The error is raised in a scheduled callback and so reaches the game's own handler instead of
    // the test. The percent sign must come through the formatting unchanged.
    CurLayer().After(0, [] { base::Raise("100% {}", "坏了"); });
    m_game.Run("step 2 \n expect 100% 坏了 \n tap OnConfirm \n expect-not 坏了");
    EXPECT_THAT(m_game.ScriptErrors(), testing::ElementsAre(testing::StartsWith(std::string(40, '-') + "\n")));
    EXPECT_TRUE(m_game.Find("OnChangeServer"));
}

}  // namespace
}  // namespace view
