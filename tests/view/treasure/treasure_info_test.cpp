/*
 * Tests the popup with a treasure's details. It is opened through the smithy's general detail
 * popup, which hands treasures on to it, or directly with a template to get. How it was opened
 * decides which buttons it offers: closing, selling from the backpack, or going to the source.
 */
#include "view/treasure/treasure_info.h"

#include "message/item.h"
#include "model/item/item_ctrl_manager.h"
#include "treasure_screen.h"
#include "view/smithy/detail_info.h"

namespace view::treasure {
namespace {

class TreasureInfoTest : public TreasureTest {
protected:
    static rules::TreasurePtr Treasure(int32_t tmplId) { return Item<rules::Treasure>(IdOf(tmplId)); }
    static MenuItem& Button(std::string_view name) { return *Part<MenuItem>(name); }
};

TEST_F(TreasureInfoTest, ShowsTheSlotsAndWhenALockedOneOpens) {
    smithy::VSmithyDetailInfo::Open({.item = Treasure(5002), .num = 1});
    m_game.Step();
    EXPECT_EQ(Text("m_equipType"), "一阶宝物");
    EXPECT_EQ(Text("m_unitprice"), "800");
    EXPECT_FALSE(Part("m_opencondition")->IsVisible());
    // No source was given, so there is nowhere to lead; slot 1 is disabled below because it is the
    // chosen one.
    EXPECT_FALSE(Button("m_getMenu").IsEnabled());
    EXPECT_FALSE(Part<Menu>("m_skillMenu")->Item(1).IsEnabled());
    m_game.Tap("OnDetail:2");
    m_game.Step();
    // The treasure is of the first tier and slot 2 opens at the fourth, so the condition shows
    // until slot 1 is chosen again.
    EXPECT_EQ(Text("m_opencondition"), "升到四阶时解锁");
    EXPECT_TRUE(Part("m_opencondition")->IsVisible());
    m_game.Tap("OnDetail:1");
    m_game.Step();
    EXPECT_FALSE(Part("m_opencondition")->IsVisible());
    m_game.Tap("m_close");
    m_game.Step();
    EXPECT_FALSE(CurScene().ChildByTag(VTreasureInfo::TAG));
}

TEST_F(TreasureInfoTest, FromTheBackpackItSellsAndWithASourceItLeadsThere) {
    m_game.HoldRequests();
    smithy::VSmithyDetailInfo::Open({.item = Treasure(5002), .type = ITEM_OPEN_TYPE::BACKPACK});
    m_game.Step();
    EXPECT_FALSE(Button("m_close").IsVisible());
    m_game.Tap("m_sell");
    m_game.Tap("OnConfirm");
    m_game.Receive(message::MsgAckSellItem{});
    const auto sales = m_game.Sent<message::MsgDoSellItem>();
    ASSERT_EQ(sales.size(), 1U);
    EXPECT_EQ(std::pair(sales[0].m_nItemID, sales[0].m_nNum), std::pair(IdOf(5002), 1));
    // One piece at the unit price of 800 is recorded as the proceeds.
    EXPECT_EQ(FindModel<ItemCtrlManager>().m_Num, 800);

    // The second argument is the template whose source the button follows, here to the chapter
    // screen, and the popup closes on the way.
    VTreasureInfo::Open(Treasure(5001), FindModel<ItemManager>().GetItemTmpl(4011));
    m_game.Step();
    ASSERT_TRUE(Button("m_getMenu").IsEnabled());
    m_game.Tap("m_getMenu");
    m_game.Step(40);
    EXPECT_EQ(m_game.Screen(), "VChapter");
    EXPECT_FALSE(CurScene().ChildByTag(VTreasureInfo::TAG));
}

}  // namespace
}  // namespace view::treasure
