/*
 * Checks the backpack's tabs and the way its list follows item pushes. The fixture logs in, the
 * test pushes items, and Open brings the screen up on the tab named in the parameters. A later
 * push changes the item data at once, but the list waits for BACKPACK_UPDATE.
 */
#include "harness/game.h"
#include "harness/item_pushes.h"
#include "view/core/view_manager.h"

namespace view {
namespace {

using namespace test;

class Backpack : public testing::Test {
protected:
    Backpack() { m_game.Login(); }

    // The first parameter picks the tab. The 40 frames give the screen time to come up before
    // controls are looked for.
    void Open(Params params = {}) {
        m_game.Open(NOTIFY_TAG::BACKPACK_OPEN, std::move(params));
        m_game.Step(40);
    }

    Game m_game;
};

TEST_F(Backpack, OpensOnTheGivenTabAndLeavesItAsTheWayBack) {
    m_game.Receive(ItemPush({Stack(1, 1001, 17), Stack(2, 1201, 1), Treasure(3, 5001, 0, 3)}));
    Open({3});
    m_game.Run("expect 精铁\nexpect-not 行气散");
    // The tab that is already open offers no button to tap.
    EXPECT_FALSE(m_game.Find("OnClickTab:3"));
    m_game.Run("tap OnClickTab:4\nexpect-not 数量\ntap OnClickTab:2\nexpect 青铜爵\nexpect 三阶");
    EXPECT_FALSE(m_game.Find("OnClick:2"));

    m_game.Open(NOTIFY_TAG::LINEUP_MAINVIEW_OPEN);
    // The screen comes back on tab 2, the last one tapped, and not on tab 3 with which it was
    // opened.
    Views().OpenReturnView();
    m_game.Run("step 40\nexpect 青铜爵");
}

TEST_F(Backpack, APushShowsOnlyAfterTheNextUpdateAlsoInReusedRows) {
    m_game.Receive(ItemPush({Treasure(1, 5001), Piece(2, 4021, 8), Piece(3, 4011)}));
    Open({2});
    // Item 2 is pushed anew, and items 1 and 3 are named in the second list. After the update
    // neither of their texts may linger in a row that now shows another item.
    m_game.Receive(ItemPush({Piece(2, 4021)}, {1, 3}));
    m_game.Run("step 5\nexpect-not 白蜡枪");
    m_game.Open(NOTIFY_TAG::BACKPACK_UPDATE);
    m_game.Run("expect-not 一阶\nexpect-not 环首刀\ntap OnLook:1\nexpect 一阶武器\nexpect 出售");
}

}  // namespace
}  // namespace view
