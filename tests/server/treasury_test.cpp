/*
 * Checks how treasures gain levels by being fed others, and how their slots are recast and the
 * result kept. The fixture is itself a test player: Add prepares a treasure through Edit, Feed and
 * Recast send requests, and the getters read the live state. Many expected numbers depend on the
 * steps before them, such as silver already spent or free recasts already used, so the order
 * within a test matters.
 */
#include "server/features/treasury.h"

#include "message/item.h"
#include "rules/player/player_params.h"
#include "server/features/items.h"
#include "server/features/player_params.h"
#include "server/features/rangers.h"
#include "server/features/wallet.h"
#include "test_player.h"

namespace server {
namespace {

using namespace message;
using rules::TREASURE_FREE_RECASTS;
using rules::TREASURE_RECAST_TIME;

constexpr int64_t DAY = 86400;

struct StandInTreasury : testing::Test, test::TestPlayer {
    int64_t Add(int32_t tmplId, int32_t level = 1, int32_t exp = 0) {
        int64_t id = 0;
        Edit([&] {
            id = Get<Items>().Add(tmplId);
            // A treasure keeps its level in m_grade, the field that holds the stars of a piece of
            // equipment.
            Get<Items>().Change(id,
                                [&](OwnedItem& item) { std::tie(item.m_grade, item.m_exp) = std::pair(level, exp); });
        });
        return id;
    }

    int32_t Feed(int64_t target, std::vector<int64_t> fed) {
        return Ask(MsgDoTreasureRefine{.m_nTreasureID = target, .m_tFed = std::move(fed)});
    }
    int32_t Recast(int64_t treasure, int32_t slot) {
        return Ask(MsgDoTreasureRebuild{.m_nTreasureID = treasure, .m_nSlot = slot});
    }

    std::pair<int32_t, int32_t> LevelAndExp(int64_t id) const {
        const OwnedItem& item = Get<Items>().Owned().at(id);
        return {item.m_grade, item.m_exp};
    }
    const TreasureSlot& Slot(int64_t id, int32_t slot) const { return Get<Items>().Owned().at(id).m_slots.at(slot); }
    int32_t Balance(CURRENCY_TYPE type) const { return Get<Wallet>().Balance(type); }
    int64_t FreeRecasts() const { return Get<PlayerParams>().Long(TREASURE_FREE_RECASTS); }
};

TEST_F(StandInTreasury, FeedingLevelsUpOnExactlyEnoughExperienceCarriesTheRestAndStopsAtTheTop) {
    const int64_t seal = Add(5002);
    // Read before the feed, which charges 400 silver.
    const int32_t silver = Balance(CURRENCY_TYPE::COIN);
    const int64_t cup = Add(5001);
    ASSERT_EQ(Feed(seal, {cup}), 0);  // 40 of 40
    EXPECT_EQ(LevelAndExp(seal), std::pair(2, 0));
    EXPECT_FALSE(Get<Items>().Owned().contains(cup));
    EXPECT_EQ(silver - Balance(CURRENCY_TYPE::COIN), 200 * 2 * 1 * 1);

    // The three 5001 bring 40 each and the 5003 brings 60. Of these 180, level 2 takes 120 and the
    // other 60 stay towards level 3's 240.
    ASSERT_EQ(Feed(seal, {Add(5001), Add(5001), Add(5001), Add(5003)}), 0);  // 180 of 120, then of 240
    EXPECT_EQ(LevelAndExp(seal), std::pair(3, 60));

    // Starts one level below the top with 1790 experience. The 40 fed lift it to level 10, where
    // the experience reads 0 and further food is refused.
    const int64_t top = Add(5002, 9, 1790);
    Edit([this] { Get<Wallet>().Grant(CURRENCY_TYPE::COIN, 5000); });
    ASSERT_EQ(Feed(top, {Add(5001)}), 0);
    EXPECT_EQ(LevelAndExp(top), std::pair(10, 0));
    const int64_t food = Add(5001);
    EXPECT_EQ(Feed(top, {food}), TREASURE_AT_TOP.m_code);
    Relogin();
    EXPECT_EQ(LevelAndExp(seal), std::pair(3, 60));
}

TEST_F(StandInTreasury, FoodThatCannotBeEatenIsRefusedAndNothingIsConsumed) {
    const int64_t seal = Add(5002);
    const int64_t cup = Add(5001);
    int64_t worn = Add(5001);
    Edit([&] { Get<Items>().Change(worn, [&](OwnedItem& item) { item.m_wearer = Get<Rangers>().IdOfHero(1); }); });
    const int64_t pill = GiveItem(1001);
    // One request with six treasures is too many, while the four fed together in the test above
    // were accepted.
    const std::vector<int64_t> six{Add(5001), Add(5001), Add(5001), Add(5001), Add(5001), Add(5001)};
    // Several cases pair a good cup with something that cannot be eaten, so a feed that consumed
    // its food one by one would lose the cup. Naming the cup twice must not count it twice.
    const struct {
        int64_t m_target;
        std::vector<int64_t> m_fed;
        Result m_result;
    } cases[] = {
        {seal, {}, NOT_FOOD},
        {seal, six, NOT_FOOD},
        {seal, {seal}, NOT_FOOD},
        {seal, {cup, cup}, NOT_FOOD},
        {seal, {cup, pill}, NOT_FOOD},
        {seal, {cup, worn}, ITEM_IS_WORN},
        {seal, {cup * 10}, NO_SUCH_ITEM},
        {pill, {cup}, NO_SUCH_ITEM},
    };
    const int32_t silver = Balance(CURRENCY_TYPE::COIN);
    for (const auto& [target, fed, result] : cases) EXPECT_EQ(Feed(target, fed), result.m_code);
    // Eight were added, but Count leaves out the worn one: the cup and the six make 7.
    EXPECT_EQ(Get<Items>().Count(5001), 7);
    EXPECT_EQ(LevelAndExp(seal), std::pair(1, 0));
    EXPECT_EQ(Balance(CURRENCY_TYPE::COIN), silver);
}

TEST_F(StandInTreasury, ARecastWaitsUntilItIsKeptAndIsFreeAFewTimesADayThenCostsGold) {
    const int64_t seal = Add(5002, 4);  // slots 1 and 2 open
    EXPECT_EQ(FreeRecasts(), 3);
    // Copied as a number, because Slot returns a reference to state that the recast changes.
    const int32_t kept = Slot(seal, 1).m_skill;
    ASSERT_EQ(Recast(seal, 1), 0);
    const int32_t waiting = Slot(seal, 1).m_recast;
    // The new skill waits in m_recast while the old one stays in force; only the confirmation
    // moves it into m_skill and clears m_recast.
    EXPECT_NE(waiting, 0);
    EXPECT_EQ(Slot(seal, 1).m_skill, kept);
    EXPECT_EQ(Sent<MsgItemPush>().m_tAddList.at(seal)->As<rules::Treasure>()->m_tBuffMap.at(1).m_nTemp, waiting);
    EXPECT_THAT(SentTypes(), testing::Contains(MSG_TAG::PLAYERPARAMLONG_PUSH));
    EXPECT_EQ(std::pair(FreeRecasts(), Get<PlayerParams>().Long(TREASURE_RECAST_TIME)),
              std::pair(int64_t{2}, Get<PlayerParams>().Tomorrow()));

    // Slot 2 is open but has not been recast, so there is nothing to confirm.
    EXPECT_EQ(Ask(MsgDoTreasureRebuildConfirm{.m_nTreasureID = seal, .m_nSlot = 2}), NOTHING_TO_KEEP.m_code);
    ASSERT_EQ(Ask(MsgDoTreasureRebuildConfirm{.m_nTreasureID = seal, .m_nSlot = 1}), 0);
    EXPECT_EQ(std::pair(Slot(seal, 1).m_skill, Slot(seal, 1).m_recast), std::pair(waiting, 0));

    const int32_t gold = Balance(CURRENCY_TYPE::GOLD);
    // Two free recasts are left, so the first two cost nothing and the third costs 20 gold. Slot 2
    // is recast twice with no confirmation between: a waiting skill does not block another recast.
    for (const int32_t slot : {2, 1, 2}) ASSERT_EQ(Recast(seal, slot), 0);
    EXPECT_EQ(std::pair(FreeRecasts(), gold - Balance(CURRENCY_TYPE::GOLD)), std::pair(int64_t{0}, 10 * 2));
    // At level 4 slot 3 exists but is still locked, while slot 4 does not exist, hence the two
    // different codes.
    EXPECT_EQ(Recast(seal, 3), SLOT_LOCKED.m_code);
    EXPECT_EQ(Recast(seal, 4), NO_SUCH_SLOT.m_code);
    EXPECT_EQ(Recast(seal * 10, 1), NO_SUCH_ITEM.m_code);

    // A full day later the time stored for the reset has passed, and after the login all three
    // free recasts are back.
    m_now += DAY;
    Relogin();
    EXPECT_EQ(FreeRecasts(), 3);
}

}  // namespace
}  // namespace server
