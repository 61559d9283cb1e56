/*
 * Drives the two ways of selling at the smithy: a popup that sells a chosen count of a stack, and
 * a card that sells one piece directly or passes a stack on to that popup. Requests are held, so
 * the tests play the server and hand in each acknowledgement themselves. The checks compare the
 * texts on screen with the counts in the requests sent.
 */
#include "harness/item_pushes.h"
#include "message/equipment.h"
#include "smithy_screen.h"
#include "view/smithy/sell_node.h"
#include "view/smithy/sell_stuff.h"

namespace view::smithy {
namespace {

class SaleTest : public SmithyTest {
protected:
    SaleTest() { m_game.HoldRequests(); }

    static rules::ItemPtr Herbs() {
        return FindModel<ItemManager>().GetItemList(ItemManager::FILTER_TYPE::TMPL, true, 1201, false).at(0);
    }
    std::vector<int32_t> SoldCounts() const {
        std::vector<int32_t> counts;
        for (const auto& sale : m_game.Sent<message::MsgDoSellEquipment>()) counts.push_back(sale.m_nNum);
        return counts;
    }
};

TEST_F(SaleTest, TheSalePopupSellsTheCountThatItShowsBetweenOneAndTheStack) {
    const rules::ItemPtr herbs = Herbs();
    ASSERT_EQ(herbs->m_nStack, 40);
    // The label is read before OnSell, because the acknowledged sale takes the popup away.
    const auto sell = [&](const std::function<void()>& choose) {
        VSmithySellStuff::Open(herbs);
        m_game.Step();
        choose();
        std::string shown = Text("m_stuffNum");
        m_game.Tap("OnSell");
        m_game.Receive(message::MsgAckSellEquipment{});
        return shown;
    };
    const auto knob = [] { return Part("m_selectBar")->WorldBox().Centre(); };
    EXPECT_EQ(sell([] {}), "数量:1");
    EXPECT_EQ(sell([&] { m_game.Tap("SelectMax"); }), "数量:40");
    EXPECT_EQ(sell([&] {
                  m_game.Tap("SelectMax");
                  m_game.Tap("SelectMin");
              }),
              "数量:1");
    // Each popup starts at 1: a pull of 2 points is too short to change that, 400 runs past the
    // end and stops at the stack's 40, and 140 lands on 20.
    EXPECT_EQ(sell([&] { m_game.Drag(knob(), knob() + Point{2, 0}); }), "数量:1");
    EXPECT_EQ(sell([&] { m_game.Drag(knob(), knob() + Point{400, 0}); }), "数量:40");
    EXPECT_EQ(sell([&] { m_game.Drag(knob(), knob() + Point{140, 0}); }), "数量:20");
    EXPECT_THAT(SoldCounts(), testing::ElementsAre(1, 40, 1, 1, 40, 20));
    EXPECT_FALSE(CurScene().ChildByTag(VSmithySellStuff::TAG));
}

TEST_F(SaleTest, TheSaleCardShowsAPieceOrAStackAndSellsOnePieceAtOnce) {
    const auto piece =
        CurLayer().Add<VSmithySellNode>(Item<rules::Equipment>(Forge(4022, 2)), VSmithySellNode::EQUIPMENT);
    m_game.Step();
    EXPECT_EQ(Text("m_labelPrice"), "600");
    m_game.Tap("OnSell");
    m_game.Receive(message::MsgAckSellEquipment{});
    // Both cards offer an OnSell, so the first leaves before the second is tapped by name.
    piece->RemoveFromParent();
    CurLayer().Add<VSmithySellNode>(Herbs(), VSmithySellNode::STUFF);
    m_game.Step();
    EXPECT_EQ(Text("m_labelProfession"), "40");
    m_game.Tap("OnSell");
    m_game.Step();
    EXPECT_TRUE(CurScene().ChildByTag(VSmithySellStuff::TAG));
    EXPECT_THAT(SoldCounts(), testing::ElementsAre(1));
}

}  // namespace
}  // namespace view::smithy
