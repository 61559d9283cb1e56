/*
 * Checks how equipment gains stars for silver and how a piece with full stars is refined into the
 * next template. The fixture is itself a test player: Forge and GrantSilver prepare the state
 * through Edit, requests go through Ask, and the small getters read the result. Each Edit, Ask or
 * Relogin replaces the messages of the one before, so a test must read Sent before its next step.
 */
#include "server/features/smithy.h"

#include "base/file.h"
#include "base/lookup.h"
#include "server/features/items.h"
#include "server/features/rangers.h"
#include "server/features/wallet.h"
#include "support/temp_pack.h"
#include "test_player.h"

namespace server {
namespace {

using namespace message;
using rules::FightAttr;

struct StandInSmithy : testing::Test, test::TestPlayer {
    using TestPlayer::TestPlayer;

    // A piece with that many stars, worn by `wearer` (a hero's number) unless 0.
    int64_t Forge(int32_t tmplId, int32_t stars = 0, int32_t wearer = 0) {
        int64_t id = 0;
        Edit([&] {
            id = Get<Items>().Add(tmplId);
            Get<Items>().Change(id, [&](OwnedItem& item) {
                item.m_grade = stars;
                // The wearer is stored as the ranger's id, not the hero number that callers pass;
                // 0 means that nobody wears the piece.
                item.m_wearer = wearer ? Get<Rangers>().IdOfHero(wearer) : 0;
            });
        });
        return id;
    }
    void GrantSilver(int64_t amount) {
        Edit([&] { Get<Wallet>().Grant(CURRENCY_TYPE::COIN, amount); });
    }

    int32_t Refine(int64_t piece, std::vector<int64_t> chosen) {
        return Ask(MsgDoRebuildEquipment{.m_nEid = piece, .m_tConsumed = std::move(chosen)});
    }

    int32_t Silver() const { return Get<Wallet>().Balance(CURRENCY_TYPE::COIN); }
    int64_t Count(int32_t tmplId) const { return Get<Items>().Count(tmplId); }
    const OwnedItem* Owned(int64_t id) const { return base::Find(Get<Items>().Owned(), id); }
    rules::Ranger Hero() const { return Get<Rangers>().Describe(Get<Rangers>().IdOfHero(1)); }
};

TEST_F(StandInSmithy, StrengthensAPieceStarByStarForSilverUpToItsTopStar) {
    const int64_t spear = Forge(4021, 0, 1);
    // Taken once the spear is worn, so the later difference comes from the stars alone.
    const double attack = Hero().m_finalAttr[FightAttr::PhysicAtk];
    const int32_t silver = Silver();
    for (int star = 1; star <= 5; ++star) ASSERT_EQ(Ask(MsgDoRefineEquipment{.m_nEid = spear}), 0) << star;
    EXPECT_THAT(SentTypes(),
                testing::ElementsAre(MSG_TAG::RANGER_VIEWRANGER, MSG_TAG::LINEUP_PUSHLINEUP, MSG_TAG::ITEM_PUSH,
                                     MSG_TAG::CURRENCY_PUSHINFO, MSG_TAG::EQUIPMENT_REFINE));
    EXPECT_EQ(Owned(spear)->m_grade, 5);
    // Star n costs 100 * n + 20 silver, from 120 for the first to 520 for the fifth, 1600 in all.
    EXPECT_EQ(silver - Silver(), 120 + 220 + 320 + 420 + 520);
    EXPECT_EQ(Hero().m_finalAttr[FightAttr::PhysicAtk], attack + 5 * 2);
    EXPECT_EQ(Ask(MsgDoRefineEquipment{.m_nEid = spear}), STARS_FULL.m_code);

    const int64_t sword = Forge(4011);
    // Leaves 119 silver, one less than the spear's first star cost.
    Edit([&] { Get<Wallet>().Spend(CURRENCY_TYPE::COIN, Silver() - 119); });
    EXPECT_EQ(Ask(MsgDoRefineEquipment{.m_nEid = sword}), NOT_ENOUGH_COIN.m_code);
    EXPECT_EQ(Ask(MsgDoRefineEquipment{.m_nEid = 42}), NO_SUCH_ITEM.m_code);
    EXPECT_EQ(Owned(sword)->m_grade, 0);
}

TEST_F(StandInSmithy, RefiningTakesTheChosenPieceTheMaterialsAndSilverAndKeepsStarsAndWearer) {
    const int64_t halberd = Forge(4023, 5, 1);
    const int64_t weak = Forge(4011, 0);
    // Two swords of one template differ in stars. The request names the strong one, so the weak
    // one must survive even though it would fit the recipe as well.
    const int64_t strong = Forge(4011, 3);
    GiveItem(1202, 6);
    GiveItem(1203, 1);
    GrantSilver(20000);
    const int32_t silver = Silver();

    ASSERT_EQ(Refine(halberd, {strong}), 0);
    const int64_t made = Sent<MsgAckRebuildEquipment>().m_nNewItemId;
    EXPECT_THAT(Sent<MsgItemPush>().m_tRemoveList, testing::Contains(halberd));
    EXPECT_EQ(Owned(halberd), nullptr);
    EXPECT_EQ(Owned(strong), nullptr);
    EXPECT_NE(Owned(weak), nullptr);
    // Five of the six 1202 and the single 1203 are used up, and 18000 of the 20000 silver granted
    // goes with them.
    EXPECT_EQ(std::tuple(Count(1202), Count(1203), silver - Silver()), std::tuple(1, 0, 2000 * 3 * 3));

    Relogin();
    const OwnedItem& piece = *Owned(made);
    // The refined piece has a new id and template but keeps its five stars and its wearer; reading
    // it after the relogin shows that all of this was saved.
    EXPECT_EQ(std::tuple(piece.m_tmplId, piece.m_grade, piece.m_wearer), std::tuple(4024, 5, Hero().m_nID));
}

TEST_F(StandInSmithy, ARefineOfTheWrongPiecesIsRefusedAndConsumesNothing) {
    const int64_t halberd = Forge(4023, 5);
    const int64_t sword = Forge(4011);
    const int64_t worn = Forge(4011, 0, 1);
    const int64_t other = Forge(4011);
    // Materials and silver are enough for the refine, so each refusal below must come from the
    // pieces themselves.
    GiveItem(1202, 5);
    GiveItem(1203, 1);
    GrantSilver(20000);
    // Owned is ordered by id, so this is the item with the highest id so far. It must be read
    // before the cases forge two more pieces.
    const int64_t pill = Get<Items>().Owned().rbegin()->first;
    const struct {
        int64_t m_piece;
        std::vector<int64_t> m_chosen;
        Result m_result;
    } cases[] = {
        {halberd, {}, INGREDIENT_NOT_CHOSEN},
        {halberd, {sword * 10}, NO_SUCH_ITEM},  // sold meanwhile
        {halberd, {worn}, ITEM_IS_WORN},
        {halberd, {halberd}, NOT_AN_INGREDIENT},
        {halberd, {sword, other}, NOT_AN_INGREDIENT},
        {halberd, {sword, pill}, NOT_AN_INGREDIENT},
        {Forge(4022, 4), {}, STARS_NOT_FULL},
        {Forge(4025, 5), {}, NO_NEXT_TIER},
    };
    const int32_t silver = Silver();
    for (const auto& [piece, chosen, result] : cases) EXPECT_EQ(Refine(piece, chosen), result.m_code);
    // Three swords were forged but Count gives 2, because it leaves out the worn one.
    EXPECT_EQ(std::tuple(Count(4011), Count(1202), Count(1203), Silver()), std::tuple(2, 5, 1, silver));
    EXPECT_NE(Owned(halberd), nullptr);
}

TEST(StandInSmithyPack, ARecipeThatNamesAnUnknownTemplateIsRefused) {
    const test::TempPack pack;
    pack.LinkDefaultPack();
    const std::filesystem::path file = pack.Path() / "config/equipment.xml";
    std::string text = *base::ReadFile(file);
    // The text to find is 26 characters long and only its first occurrence changes. If the pack no
    // longer holds it, find gives npos and replace throws, so the test cannot pass on an unchanged
    // recipe.
    text.replace(text.find(R"(<stuff id="1201" num="3"/>)"), 26, R"(<stuff id="4999" num="1"/>)");
    // Removed first so that the write creates a new file instead of writing into the one that
    // LinkDefaultPack put there.
    std::filesystem::remove(file);
    pack.Write("config/equipment.xml", text);

    test::TestPlayer broken(Profile::New, GameFeatures(), pack.Path());
    int64_t sword = 0;
    broken.Edit([&] {
        sword = broken.Get<Items>().Add(4011);
        // Five stars are needed to get as far as the recipe; with fewer, a refine is refused with
        // STARS_NOT_FULL.
        broken.Get<Items>().Change(sword, [](OwnedItem& item) { item.m_grade = 5; });
    });
    EXPECT_EQ(broken.Ask(MsgDoRebuildEquipment{.m_nEid = sword}), BROKEN_RECIPE.m_code);
}

}  // namespace
}  // namespace server
