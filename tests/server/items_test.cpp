/*
 * Checks the player's belongings: stacks, sales, usable items, gear and drops paid as rewards.
 * GiveItem puts an item in the bag and returns the id of its stack, which the requests then name,
 * while Count adds up by template. Changes made outside a request go through Edit, and a Relogin
 * shows what was saved. Most checks compare a balance or an attribute with its value before the
 * change.
 */
#include "server/features/items.h"

#include "server/features/armoury.h"
#include "server/features/backpack.h"
#include "server/features/rewards.h"
#include "server/features/wallet.h"
#include "test_player.h"

namespace server {
namespace {

using namespace message;
using rules::DROP_TYPE;
using rules::FightAttr;

class StandInItems : public testing::Test {
protected:
    int64_t Count(int32_t tmplId) const { return m_player.Get<Items>().Count(tmplId); }
    int32_t Silver() const { return m_player.Get<Wallet>().Balance(CURRENCY_TYPE::COIN); }
    rules::Ranger Hero() const { return m_player.Get<Rangers>().Describe(m_player.Get<Rangers>().IdOfHero(1)); }

    test::TestPlayer m_player;
};

TEST_F(StandInItems, StacksOverflowIntoNewOnesAndAreSpentAcrossThem) {
    const int64_t first = m_player.GiveItem(1001, 9998);
    // 9998 and 5 do not fit in one stack, so the id returned is that of a new one.
    EXPECT_NE(m_player.GiveItem(1001, 5), first);
    // Spending 10000 of the 10003 empties one stack and takes the rest from the other, so 3
    // remain.
    m_player.Edit([&] { m_player.Get<Items>().Spend(1001, 10000); });
    // With 3 left, a spend of 4 throws and must take nothing; the login below still finds 3, in a
    // single stack.
    EXPECT_THROW(m_player.Edit([&] { m_player.Get<Items>().Spend(1001, 4); }), Refusal);
    m_player.Relogin();
    const auto pushed = m_player.Sent<MsgItemPush>().m_tAddList;
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed.begin()->second->m_nStack, 3);
}

TEST_F(StandInItems, ASalePaysTheUnitPriceAndRefusesWhatIsNotThere) {
    const int64_t pills = m_player.GiveItem(1001, 3);
    const int32_t before = Silver();
    // A negative number must be refused before the price is worked out, or the sale would take
    // silver and add items.
    EXPECT_EQ(m_player.Ask(MsgDoSellItem{.m_nItemID = pills, .m_nNum = -5}), BAD_REQUEST.m_code);
    EXPECT_EQ(m_player.Ask(MsgDoSellItem{.m_nItemID = pills, .m_nNum = 4}), NOT_ENOUGH_ITEMS.m_code);
    EXPECT_EQ(m_player.Ask(MsgDoSellItem{.m_nItemID = pills, .m_nNum = 3}), 0);
    EXPECT_THAT(m_player.Sent<MsgItemPush>().m_tRemoveList, testing::ElementsAre(pills));
    EXPECT_EQ(m_player.Ask(MsgDoSellEquipment{.m_nItemID = m_player.GiveItem(4022), .m_nNum = 1}), 0);
    EXPECT_EQ(m_player.Ask(MsgDoSellItem{.m_nItemID = m_player.GiveItem(5001), .m_nNum = 1}), 0);
    // Three pills at 25 each, the equipment and the treasure come to 75 + 400 + 800 = 1275; the
    // two refused sales add nothing.
    EXPECT_EQ(Silver() - before, 3 * 25 + 400 + 800);
}

TEST_F(StandInItems, EveryUsableItemYieldsWhatItsReplySays) {
    for (const auto& [tmplId, tmpl] : rules::LoadItemTemplates(base::DefaultContentDir()).m_tItemTmpl) {
        if (tmpl->m_nType != rules::ITEM_TYPE::POTION) continue;
        // One use may take several of an item, so exactly one use's worth is given and the stack
        // must end empty.
        const int32_t perUse = tmpl->As<rules::NormalTmpl>()->m_nUseParam;
        ASSERT_EQ(m_player.Ask(MsgDoUseItem{.m_nItemID = m_player.GiveItem(tmplId, perUse), .m_nNum = perUse}), 0)
            << tmplId;
        EXPECT_EQ(Count(tmplId), 0);
        const rules::Drop drop = m_player.Sent<MsgAckUseItem>().dropList.at(0);
        const bool isItem = drop.m_nType == DROP_TYPE::ITEM;
        // The player may have held some of it before, so the total is at least the amount in the
        // reply. A drop that is no item is read as a currency, with its id as the kind.
        EXPECT_GE(isItem ? Count(drop.m_nID) : m_player.Get<Wallet>().Balance(CURRENCY_TYPE{drop.m_nID}),
                  drop.m_nAmount);
    }
    // All nine asked for are in the bag, but they do not make up one full use.
    EXPECT_EQ(m_player.Ask(MsgDoUseItem{.m_nItemID = m_player.GiveItem(1406, 9), .m_nNum = 9}),
              NOT_ENOUGH_ITEMS.m_code);
    EXPECT_EQ(m_player.Ask(MsgDoUseItem{.m_nItemID = m_player.GiveItem(1001), .m_nNum = 1}), ITEM_NOT_USABLE.m_code);
}

TEST_F(StandInItems, GearRaisesItsWearerAndReplacesWhatWasWorn) {
    const rules::Ranger bare = Hero();
    const auto equip = [&](int64_t id) {
        return m_player.Ask(MsgDoEquipEquipment{.m_nEid = id, .m_nRid = bare.m_nID});
    };
    EXPECT_EQ(equip(m_player.GiveItem(4031)), WRONG_PROFESSION.m_code);
    EXPECT_EQ(equip(m_player.GiveItem(4025)), RANGER_LEVEL_TOO_LOW.m_code);
    EXPECT_EQ(equip(m_player.GiveItem(1001)), NO_SUCH_ITEM.m_code);

    const int64_t spear = m_player.GiveItem(4021);
    EXPECT_EQ(equip(m_player.GiveItem(4021)) + equip(m_player.GiveItem(4061)) + equip(spear), 0);
    // Two of these were given and one is worn. The count is 1 because the replaced one is back in
    // the bag and worn gear is not counted.
    EXPECT_EQ(Count(4021), 1);
    // The gain is measured from the bare hero, so gear that was replaced must no longer add to it.
    EXPECT_EQ(Hero().m_finalAttr[FightAttr::PhysicAtk], bare.m_finalAttr[FightAttr::PhysicAtk] + 22);
    EXPECT_EQ(Hero().m_nHP, bare.m_nHP + 130);
    EXPECT_EQ(m_player.Ask(MsgDoSellItem{.m_nItemID = spear, .m_nNum = 1}), ITEM_IS_WORN.m_code);

    const int32_t power = Hero().m_nPower;
    // The treasure is given before the request is sent, so its own push is not among the types
    // checked next.
    EXPECT_EQ(m_player.Ask(MsgDoTreasureEquip{.m_nRangerID = bare.m_nID, .m_nTreasureID = m_player.GiveItem(5001)}), 0);
    EXPECT_THAT(m_player.SentTypes(), testing::ElementsAre(MSG_TAG::RANGER_VIEWRANGER, MSG_TAG::LINEUP_PUSHLINEUP,
                                                           MSG_TAG::ITEM_PUSH, MSG_TAG::TREASURE_EQUIP));
    m_player.Relogin();
    EXPECT_GT(Hero().m_nPower, power);
}

TEST_F(StandInItems, AHeroWhomThePlayerHasIsPaidInShards) {
    // Both drops name the same hero in one grant. The first brings him, and the second already
    // finds him owned, so it becomes 10 of item 2002; drops are therefore settled one after
    // another.
    const rules::Drop hero{DROP_TYPE::RANGER, 102, 1};
    rules::Drops paid;
    m_player.Edit([&] { paid = m_player.Get<Rewards>().Grant(rules::Drops{hero, hero}); });
    EXPECT_THAT(paid, testing::ElementsAre(hero, rules::Drop{DROP_TYPE::ITEM, 2002, 10}));
    EXPECT_TRUE(m_player.Get<Rangers>().OwnsHero(2));
    EXPECT_EQ(Count(2002), 10);
}

}  // namespace
}  // namespace server
