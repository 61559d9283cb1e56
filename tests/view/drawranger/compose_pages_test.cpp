/*
 * Builds the list, the cards and the composing page straight on the town's current layer, without
 * opening their screen, and reads back the nodes they fill. Cards are driven through `UpdateInfo`,
 * with a record or with a row's id and the share of souls to be paid in essence. Row 111, which
 * costs ten souls, serves wherever amounts are compared.
 */
#include "view/drawranger/compose_pages.h"

#include "harness/at_home.h"
#include "model/upgrade/upgrade_manager.h"
#include "server/features/items.h"
#include "server/stand_in.h"

namespace view::drawranger {
namespace {

struct ComposePages : test::Fixture<test::AtHome> {
    // Edits the player on the server's side; the two steps let the new amount reach the client, so
    // call this before building a card that shows it.
    void Give(int32_t tmplId, int32_t amount) {
        GetStandIn().EditPlayers([&](server::Player& player) { player.Get<server::Items>().Add(tmplId, amount); });
        Step(2);
    }
};

TEST_F(ComposePages, TheListTellsOfItsDotAfterEachReloadOnly) {
    const auto& told = Record(NOTIFY_TAG::DRAWRANGER_FRIENDSHIP_UPDATEREDDOT);
    CurLayer().Add<VDrawrangerList>();
    Step(2);
    EXPECT_TRUE(told.empty());
    AddNotification(NOTIFY_TAG::DRAWRANGER_COMPOSE_UPDATE, 0);
    Step(2);
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(ComposePages, AListCardFillsItsBarBySoulsOwned) {
    CurLayer().Add<VDrawrangerList>();
    // A copy, so that the amounts changed below leave the shared template as it was.
    rules::ComposeRangerTmpl record = FindModel<UpgradeManager>().m_tComposeTmplMapKey.at(111);  // ten souls
    auto card = CurLayer().Add<VDrawrangerNode>();
    // Three souls of ten fill the bar to 35.6, not 30, so the fill is not the plain share. Twelve
    // are cut to the ten needed, in the bar and in the text.
    for (const auto& [owned, percent, shown] : std::to_array<std::tuple<int64_t, double, const char*>>(
             {{3, 35.6, "3/10"}, {0, 0, "0/10"}, {12, 100, "10/10"}})) {
        record.haveamount = owned;
        card->UpdateInfo(&record);
        EXPECT_NEAR(card->Find<ProgressBar>("m_progressbar")->Percent(), percent, 1e-9) << owned;
        EXPECT_EQ(card->Find<Label>("m_proportion")->Text(), shown);
        EXPECT_EQ(card->Find("m_austausch")->IsVisible(), owned >= 10) << "compose, or where to find souls";
    }
    record.soulamount = 0;
    card->UpdateInfo(&record);
    EXPECT_TRUE(card->Find("m_zanwu")->IsVisible()) << "a row that needs no souls is left out";
}

TEST_F(ComposePages, AShareOfEssenceTakesAsManySoulsOff) {
    ComposeSupply supply{.m_rows = {{111, {.generalamount = 2}}}, .m_maxShare = 500, .m_maxShareVip = 3};
    auto page = CurLayer().Add<VComposeRangerPage>(supply);
    Step(2);
    for (int i = 0; i < 10; ++i) page->SelectMax();
    EXPECT_EQ(page->m_selectPer, 50);
    Step(2);
    VComposeRangerNode* card = nullptr;
    CurScene().Visit([&](Node& node) {
        auto* found = dynamic_cast<VComposeRangerNode*>(&node);
        // The visit goes on after a match, so `!card` keeps the first one.
        if (found && found->IsShown() && found->needsoul > 0 && !card) card = found;
    });
    ASSERT_NE(card, nullptr);
    card->UpdateInfo(111, page->m_selectPer);
    // A share of 50 turns five of the ten souls into essence: five souls stay, and the row's own
    // two essence become seven.
    EXPECT_EQ(card->needsoul, 5);
    EXPECT_EQ(card->needjingpo, 2 + 5);
    page->SelectMax();
    Step(10);
    Expect("请提升VIP等级 获得更多兑换比例");
}

TEST_F(ComposePages, ACardShortOfEssenceStillShowsItsSouls) {
    const rules::ComposeRangerTmpl& record = FindModel<UpgradeManager>().m_tComposeTmplMapKey.at(111);
    Give(record.soulid, 3);
    ComposeSupply supply{.m_rows = {{111, {.generalamount = 2}}}};
    auto card = CurLayer().Add<VComposeRangerNode>(supply);
    card->UpdateInfo(111, 0);
    EXPECT_EQ(card->Find<Label>("m_needjingpo")->Text(), "0/2");
    EXPECT_EQ(card->Find<Label>("m_needhunpo")->Text(), "3/10");
    EXPECT_FALSE(card->Find<MenuItem>("m_composemenu")->IsEnabled());
}

}  // namespace
}  // namespace view::drawranger
