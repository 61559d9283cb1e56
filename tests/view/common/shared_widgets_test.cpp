/*
 * Checks the small pieces that many screens share: countdown texts, the tab bar, reward names and
 * icons, and the question before spending. The tests start in the town, put a bare widget or
 * dialog on the current scene, call the shared helper on it and read the label, picture or
 * visibility back. Balances arrive as a currency message from the server, and time comes from the
 * server's clock, so the helpers run on the same state as in play.
 */
#include "harness/at_home.h"
#include "message/currency.h"
#include "model/core/sync_timer.h"
#include "rules/ranger/quality_color.h"
#include "view/common/countdown.h"
#include "view/common/reward_row.h"
#include "view/common/tab_bar.h"

namespace view {
namespace {

using rules::CURRENCY_TYPE;

struct SharedWidgets : test::Fixture<test::AtHome> {
    void PushGold(int32_t amount) {
        Receive(message::MsgAckCurrencyPushInfo{.m_tCurrency = {{CURRENCY_TYPE::GOLD, amount}}});
    }
};

TEST_F(SharedWidgets, CountdownsDropTheHoursOrKeepThemUnwrapped) {
    using enum CountdownFormat;
    // 3725 seconds are 1:02:05, and the short format simply drops the hour. 90061 seconds are a
    // day, an hour, a minute and a second, shown as 25 hours because hours do not wrap into days.
    // Negative time is held at zero.
    const std::tuple<int64_t, CountdownFormat, std::string> cases[] = {
        {3725, MinutesSeconds, "02:05"},          {3725, HoursMinutesSeconds, "01:02:05"},
        {90061, HoursMinutesSeconds, "25:01:01"}, {59, MinutesSeconds, "00:59"},
        {-5, HoursMinutesSeconds, "00:00:00"},
    };
    for (const auto& [seconds, format, text] : cases) EXPECT_EQ(CountdownText(seconds, format), text) << seconds;
}

TEST_F(SharedWidgets, ARunningCountdownEndsOnceAndStops) {
    const auto label = CurScene().Add<Label>();
    int ends = 0;
    // The text is written during the call itself, so the label is right before any frame has
    // passed.
    RunCountdown(*label, {.due = GetServerTime() + 2, .prefix = "剩余", .onEnd = [&] { ++ends; }});
    EXPECT_EQ(label->Text(), "剩余00:02");
    WaitUntil([&] { return ends > 0; }, "the countdown's end");
    EXPECT_EQ(label->Text(), "剩余00:00");
    // A foreign text shows whether the finished countdown still writes to its label: after 120
    // more steps it must be untouched.
    label->SetText("别动");
    Step(120);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(label->Text(), "别动");

    // A time already past ends within the call: onEnd has run by the next line, without a step.
    // Callers must be ready for that.
    RunCountdown(*label, {.due = GetServerTime() - 10, .onEnd = [&] { ++ends; }});
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(label->Text(), "00:00");
}

// A tabbed layout of four captions, with a page under each tag.
struct Tabbed : Widget {
    Tabbed() {
        AddLayout("ccb/backpack/backpackmain.ccbi");
        // The tag is what ties a page to its menu item and its caption, so all three use 1 to 4.
        for (int tag = 1; tag <= 4; ++tag) m_viewnod->AddChild(std::make_shared<Node>(), 0, tag);
    }

    OUTLET(Node, m_viewnod);
    OUTLET(Menu, m_menuTab);
    OUTLET(Node, m_labelTab);
    // Members are built before the constructor's body loads the layout, so a TabBar cannot look up
    // its page holder while it is being constructed.
    TabBar m_tabs{*this, "m_viewnod", TabBar::PLAIN};
    TabBar m_bare{*this, nullptr};  // Its pages are the screen's business.
};

TEST_F(SharedWidgets, TheChosenTabAloneShowsItsPageStandsOutAndCannotBePressed) {
    const auto bar = CurScene().Add<Tabbed>();
    // Choosing 3 first makes the second choice undo something: page 3 must hide and its item
    // become pressable again.
    bar->m_tabs.Choose(3);
    bar->m_tabs.Choose(2);
    EXPECT_EQ(bar->m_tabs.Chosen(), 2);
    for (int tag = 1; tag <= 4; ++tag) {
        SCOPED_TRACE(tag);
        const bool isChosen = tag == 2;
        EXPECT_EQ(bar->m_viewnod->Child(tag).IsVisible(), isChosen);
        EXPECT_EQ(bar->m_menuTab->Item(tag).IsEnabled(), !isChosen);
        const TextStyle& style = bar->m_labelTab->Child<Label>(tag).Style();
        EXPECT_EQ(style.m_fill, isChosen ? kWhite : TabBar::PLAIN.idleFill);
        EXPECT_EQ(style.m_strokeWidth, isChosen ? 4 : 0);
    }
    EXPECT_FALSE(bar->m_tabs.HasPage(5));
    // Both bars drive the same menu, so item 4 is now disabled, yet page 2 stays on show because
    // this bar has no pages to switch.
    bar->m_bare.Choose(4);
    EXPECT_FALSE(bar->m_bare.HasPage(4) || bar->m_menuTab->Item(4).IsEnabled());
    EXPECT_TRUE(bar->m_viewnod->Child(2).IsVisible());

    // A tab that the gate turns down loses both its button and its caption, while the others keep
    // theirs.
    bar->m_tabs.Gate([](int tag) { return tag != 4; });
    EXPECT_FALSE(bar->m_menuTab->Item(4).IsVisible() || bar->m_labelTab->Child(4).IsVisible());
    EXPECT_TRUE(bar->m_menuTab->Item(3).IsVisible() && bar->m_labelTab->Child(3).IsVisible());
}

TEST_F(SharedWidgets, RewardsTakeTheirNamesColoursAndIconsFromTheDropTable) {
    using enum DROP_TYPE;
    const auto label = CurScene().Add<Label>();
    const rules::QualityColor& quality2 = rules::GetQualityColor(2);
    // Quality 2 is passed for every row, but only the known item takes its colour; the rest stay
    // white. A missing amount leaves out the "*3" part.
    const std::tuple<DROP_TYPE, int32_t, std::optional<double>, std::string, Color> cases[] = {
        {ITEM, 1001, 3, "行气散*3", quality2.color},
        {ITEM, 123, {}, "没模板的物品123", kWhite},
        {PLAYER_EXP, 0, 40, "军团经验*40", kWhite},
        {DROP_TYPE{6}, 0, {}, "掉落类型错误", kWhite},
    };
    for (const auto& [type, id, amount, text, fill] : cases) {
        SCOPED_TRACE(text);
        ShowRewardName(*label, type, id, 2, amount);
        EXPECT_EQ(label->Text(), text);
        EXPECT_EQ(label->Style().m_fill, fill);
    }
    ShowRewardName(*label, ITEM, 123, 2, {}, UnknownReward::Blank);
    EXPECT_EQ(label->Text(), "");

    const auto sprite = CurScene().Add<Sprite>("view/common/star.png");
    const TexturePtr star = sprite->GetPicture().texture;
    // An unknown item returns false and leaves the sprite's old picture in place, so the caller
    // decides whether to hide it.
    EXPECT_FALSE(ShowRewardIcon(*sprite, ITEM, 123));
    EXPECT_EQ(sprite->GetPicture().texture, star);
    for (const auto& [type, id] : {std::pair{ITEM, 1001}, {PLAYER_EXP, 0}, {CURRENCY, 1}}) {
        EXPECT_TRUE(ShowRewardIcon(*sprite, type, id));
        EXPECT_NE(sprite->GetPicture().texture, star);
    }
    ShowRewardIcon(*sprite, ITEM, 1001, 0.8);
    EXPECT_EQ(sprite->ScaleX(), 0.8);
    // Silver and experience have kinds of their own; currency 2 and RANGER_EXP count as plain
    // icons.
    EXPECT_EQ(KindOf(PLAYER_EXP, 0), RewardKind::Experience);
    EXPECT_EQ(KindOf(CURRENCY, 1), RewardKind::Silver);
    EXPECT_EQ(KindOf(CURRENCY, 2), RewardKind::Icon);
    EXPECT_EQ(KindOf(RANGER_EXP, 0), RewardKind::Icon);
}

TEST_F(SharedWidgets, APriceInGoldIsAskedOnlyWhenTheGoldSuffices) {
    PushGold(100);
    int spent = 0;
    const auto ask = [&](double amount, int32_t currency) {
        AskToSpend({.m_onConfirm = [&] { ++spent; }, .m_amount = amount, .m_currencyType = currency});
    };
    // One more than the 100 held: no price is shown, and the confirm that is tapped instead must
    // not run m_onConfirm.
    ask(101, 2);
    EXPECT_FALSE(CurScene().Find("m_sum"));
    Tap("OnConfirm");
    EXPECT_EQ(spent, 0);

    // A balance equal to the price is enough.
    ask(100, 2);
    Run("expect 100\ntap OnConfirm");
    ask(5000, 1);  // Silver is asked about whatever the balance; the server decides.
    Run("expect 5000\ntap OnConfirm");
    EXPECT_EQ(spent, 2);
}

}  // namespace
}  // namespace view
