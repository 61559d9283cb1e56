/*
 * Drives the inventory, the bag tabs, the drop names and the replies to using or selling an item
 * through a simulated game. Messages enter with Receive, Step or Run lets the game move on, and
 * the tests then compare model state, recorded notifications and text on screen. Recording has to
 * start before the message whose notifications are counted, since the expected sizes cover just
 * what follows it. One game and one ItemManager are shared within a test, so later expectations
 * build on earlier messages.
 */
#include "model/item/item_manager.h"

#include "common/localization.h"
#include "harness/game.h"
#include "harness/item_pushes.h"
#include "model/item/drop_manager.h"
#include "model/item/item_ctrl_manager.h"
#include "rules/ranger/quality_color.h"
#include "view/core/view_manager.h"

namespace model {
namespace {

using namespace test;
using testing::ElementsAre;
using Filter = ItemManager::FILTER_TYPE;

class Inventory : public testing::Test {
protected:
    Game m_game;
    const ItemManager& m_items = FindModel<ItemManager>();
};

TEST_F(Inventory, DeletionsComeFirstAndListenersHearWhatChanged) {
    m_game.Receive(ItemPush({Stack(1, 1001, 5), Stack(2, 1002, 5), Stack(3, 1003, 5)}));
    m_game.Step();
    // Held across the push: its stack must still read 5 afterwards, so an update has to replace
    // the stored record instead of writing into it.
    const rules::ItemPtr before = m_items.GetItem(1);
    const auto& changes = m_game.Record(NOTIFY_TAG::ITEM_CHANGE);
    // Id 2 is both deleted and sent. With deletions first it ends as a fresh stack of 9; the other
    // order would lose it. Id 77 is not owned and must not turn up among the reported removals.
    m_game.Receive(ItemPush({Stack(1, 1001, 4), Stack(2, 1002, 9)}, {2, 3, 77}));
    // An empty push still notifies, which makes the second of the two recorded changes.
    m_game.Receive(ItemPush({}));
    m_game.Step();

    EXPECT_THAT(Ids(m_items.GetItemList()), ElementsAre(2, 1));
    EXPECT_EQ(before->m_nStack, 5);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_THAT(*changes[0].Record<ItemManager::ItemMap>(1), ElementsAre(testing::Key(2), testing::Key(3)));
    EXPECT_EQ(*changes[0].Record<ItemManager::ItemMap>(2), m_items.m_tItem);
}

TEST_F(Inventory, ListsFilterSortNumberAndPad) {
    m_game.Receive(ItemPush({Stack(1, 1001, 5), Stack(2, 1001, 2), Stack(3, 1101, 1), Stack(4, 1004, 1), Piece(5, 4021),
                             Stack(6, 9999, 3), Piece(7, 1001)}));
    EXPECT_EQ(m_items.m_tItem.size(), 7u) << "items without a template of their kind are kept, but not listed";
    // Items 6 and 7 drop out, leaving five. The last argument asks for padding, which fills the
    // second row of four with placeholders of id 0.
    EXPECT_THAT(Ids(m_items.GetItemList(Filter::NONE, true, 0, true)), ElementsAre(4, 3, 1, 2, 5, 0, 0, 0));
    // Sorting numbers the entries from 1 and writes the place into the stored item: item 5 comes
    // fifth in the list above.
    EXPECT_EQ(m_items.GetItem(5)->m_index, 5);
    EXPECT_THAT(Ids(m_items.GetItemList(Filter::PAGETAG, false, 16)), ElementsAre(1, 2, 4));
    // 16 alone finds three items, yet 16 + 64 finds none, so tags are not matched as "either of
    // these". Even an empty result is padded to one row of four.
    EXPECT_THAT(Ids(m_items.GetItemList(Filter::PAGETAG, true, 16 + 64, true)), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(Ids(m_items.GetItemList(Filter::TYPE, true, 3)), ElementsAre(5));
    // 5 + 2 from the two stacks. Item 7 carries the same template id but is of another kind and
    // adds nothing.
    EXPECT_EQ(m_items.GetItemNum(1001), 7);
    EXPECT_EQ(m_items.GetItemNum(4021), 1);
    // The stack of 3 is stored, but without a template it counts as none.
    EXPECT_EQ(m_items.GetItemNum(9999), 0);
}

TEST_F(Inventory, ABagTabHoldsWhatNobodyWearsInRowsOfThree) {
    m_game.Receive(ItemPush({Piece(1, 4011), Piece(2, 4021), Piece(3, 4012), Piece(4, 4025, 8), Treasure(5, 5001),
                             Treasure(6, 5008, 8), Stack(7, 1001, 1)}));
    // Items 4 and 6 carry a wearer, 8, and item 7 is a plain stack, so four of the seven remain:
    // one full row and a second with a single entry, not padded.
    const auto rows = m_items.GetBagItemList(2);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_THAT(Ids(rows[0]), ElementsAre(5, 3, 2));
    EXPECT_THAT(Ids(rows[1]), ElementsAre(1));
    EXPECT_TRUE(m_items.GetBagItemList(5).empty());
}

TEST_F(Inventory, EveryKindOfDropHasANameAndKnownOnesAnIcon) {
    using enum DROP_TYPE;
    // Columns are type, id, name, quality for the colours, and whether there is an icon. Unknown
    // ids and types fall back to quality 1; the item fallback appends the id, the ranger fallback
    // does not.
    const std::tuple<DROP_TYPE, int32_t, std::string, int32_t, bool> cases[] = {
        {ITEM, 1002, "培元丹", 3, true},         {ITEM, 123, "没模板的物品123", 1, false},
        {CURRENCY, 1, "银两", 1, true},          {CURRENCY, 99, "", 1, false},
        {RANGER_EXP, 0, "将领经验", 1, true},    {PLAYER_EXP, 0, "军团经验", 1, true},
        {RANGER, 102, "关羽", 5, true},          {RANGER, 7, "没模板的将领", 1, false},
        {ERROR, 1001, "掉落类型错误", 1, false}, {DROP_TYPE{0}, 1001, "掉落类型错误", 1, false}};
    for (const auto& [type, id, text, quality, hasIcon] : cases) {
        const DropName name = DropManager::GetDropName(type, id);
        EXPECT_EQ(name.m_name, text);
        EXPECT_EQ(name.m_fill, rules::GetQualityColor(quality).color) << text;
        EXPECT_EQ(name.m_stroke, rules::GetQualityColor(quality).stroke) << text;
        const PortraitFrame icon = DropManager::GetDropDisFrame(type, id);
        // Scale differs by picture, so the drawn width is compared: about 80, or 0 when there is
        // no picture.
        EXPECT_NEAR(icon.m_frame.rect.width * icon.m_nScale, hasIcon ? 80 : 0, 1) << text;
    }

    // The fallback's key is the text before the id, not the two together.
    common::Localization::Instance().InitLanguage(
        base::ParseXml(R"(<l><string key="没模板的物品" value="无名之物"/></l>)"));
    EXPECT_EQ(DropManager::GetDropName(ITEM, 123).m_name, "无名之物123");
}

TEST_F(Inventory, AUseOrSaleIsAnnouncedAndRefreshesTheBackpackUnlessRefused) {
    const auto& updates = m_game.Record(NOTIFY_TAG::BACKPACK_UPDATE);
    message::MsgAckUseItem reply;
    for (int32_t amount = 1; amount <= 4; ++amount) reply.dropList.push_back({DROP_TYPE::ITEM, 1001, amount});
    // Carries the same four drops as the success, so the missing congratulation shows that a
    // failed result hides them.
    message::MsgAckUseItem refusal = reply;
    refusal.m_nResult = 0x3501;
    m_game.Receive(refusal);
    m_game.Refuse(MSG_TAG::ITEMCTRL_SELL_ITEM, 0x1602);
    m_game.Run("step 20\nexpect 不能使用\nexpect 数量不足\nexpect-not 恭喜");
    EXPECT_TRUE(updates.empty());

    // The sale reply holds no amount; the 75 in the later toast comes from this field, which must
    // be set before the reply arrives.
    FindModel<ItemCtrlManager>().m_Num = 75;
    m_game.Receive(reply);
    m_game.Receive(message::MsgAckUseItem{});
    m_game.Receive(message::MsgAckSellItem{});
    // Three drops are on screen at once and the fourth waits its turn, hence the count of three
    // icons below.
    m_game.Run("step 20\nexpect 行气散*3\nexpect-not 行气散*4");
    int icons = 0;
    view::CurScene().Visit([&](platform::Node& node) {
        const auto* sprite = dynamic_cast<platform::Sprite*>(&node);
        icons += sprite && sprite->GetPicture() == m_items.GetItemIcon(1001);
    });
    EXPECT_EQ(icons, 3);
    for (const char* text : {"行气散*4", "银两*75"}) m_game.WaitUntil([&] { return m_game.Shows(text); }, text);
    // One for each accepted reply: the use with drops, the use without any, and the sale.
    EXPECT_EQ(updates.size(), 3u);
}

}  // namespace
}  // namespace model
