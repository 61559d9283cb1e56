/*
 * Opens the item popup for stacks, pieces and bare templates and checks its texts, its buttons,
 * the sale of a stack and the way to an item's source. A record is first pushed into the item
 * model, then the popup is opened on the item found there; a template needs no push. Requests are
 * held, so the tests read what was sent and decide the answer themselves. The source test runs its
 * own game with the veteran, whose progress decides which cities are open.
 */
#include "view/smithy/detail_info.h"

#include "harness/fake_smithy.h"
#include "harness/game.h"
#include "harness/item_pushes.h"
#include "model/item/item_ctrl_manager.h"
#include "model/item/item_manager.h"
#include "view/core/view_manager.h"

namespace view::smithy {
namespace {

using namespace test;
using testing::ElementsAre;

class ItemPopup : public testing::Test {
protected:
    ItemPopup() {
        m_game.Login();
        m_game.HoldRequests();
    }

    void OpenFromBackpack(const ItemRecord& record) {
        // The push must come first: the popup takes its item from the model by the record's id.
        m_game.Receive(ItemPush({record}));
        Open({.item = FindModel<ItemManager>().GetItem(record->m_nID), .type = ITEM_OPEN_TYPE::BACKPACK});
    }

    static void Open(const VSmithyDetailInfo::Options& options) {
        // Removes the popup of the previous case, so that Layer finds the new one.
        if (const auto earlier = Layer()) earlier->RemoveFromParent();
        VSmithyDetailInfo::Open(options);
    }

    static NodePtr Layer() { return FindPopup(VSmithyDetailInfo::NAME); }
    static const rules::ItemTmpl* Tmpl(int32_t id) { return FindModel<ItemManager>().GetItemTmpl(id); }

    // The main buttons on show; a disabled one in brackets.
    static std::string Buttons() {
        std::string names;
        // The order of this list fixes the order in the result, and each name is followed by a
        // space, the last one too. Hidden buttons are left out.
        for (const char* name : {"m_close", "m_sell", "m_getMenu", "m_getUse", "m_synthesis"}) {
            const auto button = std::dynamic_pointer_cast<LayoutOwner>(Layer())->Member<MenuItem>(name);
            // The format is chosen at run time, so fmt cannot check it during compilation and
            // needs fmt::runtime.
            if (button->IsVisible()) names += fmt::format(fmt::runtime(button->IsEnabled() ? "{} " : "({}) "), name);
        }
        return names;
    }

    static EditBox& CountBox() {
        return *std::dynamic_pointer_cast<LayoutOwner>(Layer())->Member<EditBox>("m_editCount");
    }

    Game m_game;
};

TEST_F(ItemPopup, ShowsStacksPiecesAndTemplates) {
    // Name, type, heading, value and unit price in one string. The heading tells whether the value
    // is a count or an attribute.
    const auto lines = [] {
        std::string text;
        for (const char* name : {"m_equipName", "m_equipType", "m_property", "m_equipAttr", "m_unitprice"})
            text += Game::TextOf(name) + "|";
        return text;
    };
    OpenFromBackpack(Stack(1, 1001, 7));
    EXPECT_EQ(lines(), "行气散|经验丹药|数量：|7|25|");
    m_game.Run("expect 将领经验增加50\nexpect 征战涿郡");
    OpenFromBackpack(Piece(2, 4022, 0, 2));
    // Two stars raise the attack from the template's 48 to 58 and the price from 400 to 600.
    EXPECT_EQ(lines(), "点钢枪+2|二阶武器|属性：|物攻+58|600|");
    // Equipment shows its attribute and ignores the number given; the treasure template below
    // shows the number as its count.
    Open({.itemtmpl = Tmpl(4022), .num = 3});
    EXPECT_EQ(lines(), "点钢枪|二阶武器|属性：|物攻+48|400|");
    Open({.itemtmpl = Tmpl(5001), .num = 3});
    EXPECT_EQ(lines(), "青铜爵|宝物|数量：|3|0|");

    // Takes the place of the treasure display, so the test can see that a treasure from the
    // backpack is handed on there with its id and origin, and that this popup stays away.
    const FakeSmithy& smithy = FakeSmithy::Plug();
    OpenFromBackpack(test::Treasure(3, 5001));
    EXPECT_THAT(smithy.m_treasures, ElementsAre(testing::Pair(3, ITEM_OPEN_TYPE::BACKPACK)));
    EXPECT_FALSE(Layer());
}

TEST_F(ItemPopup, OffersTheButtonsThatFit) {
    // Item 1406 needs ten for a synthesis: at nine the popup offers the way to get more, at ten
    // the synthesis in its place.
    for (const auto& [tmplId, stack, buttons] : {std::tuple(1001, 3, "m_sell m_getMenu "),
                                                 {1305, 3, "m_sell (m_getMenu) "},
                                                 {1401, 3, "m_sell m_getUse "},
                                                 {1406, 9, "m_sell m_getMenu "},
                                                 {1406, 10, "m_sell m_synthesis "}}) {
        OpenFromBackpack(Stack(1, tmplId, stack));
        EXPECT_EQ(Buttons(), buttons) << tmplId;
    }
    // Acts on the popup left open by the last case, with ten of 1406, and uses all ten at once.
    m_game.Tap("GoSynthesis");
    EXPECT_EQ(m_game.Sent<message::MsgDoUseItem>().at(0).m_nNum, 10);
    EXPECT_FALSE(Layer());

    // Templates without an item behind them: nothing can be sold or used, and without showtype no
    // button is left at all.
    for (const auto& [tmplId, showtype, buttons] :
         {std::tuple(1001, true, "m_close m_getMenu "), {1001, false, ""}, {1403, true, ""}}) {
        Open({.itemtmpl = Tmpl(tmplId), .showtype = showtype, .type = ITEM_OPEN_TYPE::BACKPACK});
        EXPECT_EQ(Buttons(), buttons) << tmplId;
    }
}

TEST_F(ItemPopup, TheCountOfASaleIsAlwaysBetweenOneAndTheStack) {
    // What is typed, what the box then shows, and how many are sold. 250 is cut to the stack of
    // 30, the sign and the point are dropped, and a leading zero leaves the box empty. An empty
    // box shows a price of 0 but sells one.
    const std::tuple<std::string, std::string, int32_t> cases[] = {
        {"250", "30", 30}, {"07", "", 1}, {"-5", "5", 5}, {"1.5", "15", 15}, {"", "", 1}};
    for (const auto& [typed, shown, sold] : cases) {
        OpenFromBackpack(Stack(9, 1001, 30));
        // The box starts with a single character, so one backspace empties it before typing.
        m_game.Run("tap OnSell\nexpect-not 来源\ntap m_editCount\nkey backspace");
        m_game.Type(typed);
        EXPECT_EQ(CountBox().Text(), shown);
        EXPECT_EQ(Game::TextOf("m_totalprice"), std::to_string(shown.empty() ? 0 : sold * 25));
        // Without a touch, which would end the editing first.
        std::dynamic_pointer_cast<MenuItem>(m_game.Find("OnConfirm"))->Activate();
        EXPECT_EQ(m_game.Sent<message::MsgDoSellItem>().back().m_nNum, sold) << typed;
        EXPECT_EQ(FindModel<ItemCtrlManager>().m_Num, sold * 25);
        // Answers the held request with a refusal, so the next case starts without a sale pending.
        m_game.Refuse(MSG_TAG::ITEMCTRL_SELL_ITEM, 0x1601);
    }

    OpenFromBackpack(Stack(9, 1001, 30));
    // The maximum is 30, at 25 each 750. Two backspaces empty the box, and ending the edit with
    // return puts the 1 back.
    m_game.Run("tap OnSell\ntap OnMax\nexpect 750\ntap m_editCount\nkey backspace\nkey backspace\nkey return");
    EXPECT_EQ(CountBox().Text(), "1");
    // Cancel leaves the sale but not the popup: the source text is back, and it takes OnClose to
    // close it.
    m_game.Run("tap OnMax\ntap OnLeast\nexpect-not 750\ntap OnCancel\nexpect 来源\ntap OnClose");
    EXPECT_FALSE(Layer());
}

TEST(ItemSource, ObtainingLeadsToAnOpenCityOnly) {
    Game game(VETERAN);
    game.Login();
    int calls = 0;
    // Opens the popup on a template and follows the button to its source. The popup closes whether
    // or not the source is open.
    const auto obtain = [&](int32_t tmplId) {
        VSmithyDetailInfo::Open(
            {.itemtmpl = FindModel<ItemManager>().GetItemTmpl(tmplId), .callback = [&] { ++calls; }});
        game.Run("tap GoToGet\nstep 40");
        EXPECT_FALSE(FindPopup(VSmithyDetailInfo::NAME));
    };
    obtain(1104);
    game.Expect("关卡尚未开启!");
    // The callback is kept for a jump that takes place; a closed stage gives the toast alone.
    EXPECT_EQ(calls, 0);

    obtain(1202);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(game.Screen(), "VChapter");
    // The map hands the parameters that it was opened with to its return entry.
    game.Run("tap OnExpansion\nstep 40\ntap OnBtnBottomClick");
    EXPECT_EQ(Views().GetReturnView()->params.Int(1), 0x10404);
    EXPECT_TRUE(Views().GetReturnView()->params.Bool(2));
}

}  // namespace
}  // namespace view::smithy
