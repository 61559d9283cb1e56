/*
 * Tests the smithy's main screen, which lays out the pieces of the chosen tab as cards and offers
 * a next step on each. Cards() boils the shown cards down to short strings, so one comparison
 * covers order, names and buttons. The other checks follow a card to the handling screen and back,
 * and look at the padding when pieces are few.
 */
#include "view/smithy/smithy_main.h"

#include "model/item/equipment_manager.h"
#include "smithy_screen.h"
#include "view/smithy/handle_view.h"

namespace view::smithy {
namespace {

using testing::ElementsAre;

class SmithyMainTest : public SmithyTest {
protected:
    using SmithyTest::SmithyTest;

    // Each card on show: its name, and the button it offers (+ strengthen, > refine), or _ for an empty card.
    static std::vector<std::string> Cards() {
        std::vector<std::string> cards;
        for (Node* name : AllNamed("m_labelEquipName")) cards.push_back(dynamic_cast<Label&>(*name).Text());
        // Names and menus are both sorted from left to right, so the same index means the same
        // card.
        const auto strengthen = AllNamed("m_handleMenu");
        for (size_t card = 0; card < cards.size(); ++card) {
            const auto& menu = dynamic_cast<Menu&>(*strengthen.at(card));
            cards[card] += menu.Item(1).IsVisible() ? "+" : menu.Item(2).IsVisible() ? ">" : "";
        }
        // Empty cards are appended after the named ones, wherever they stand on screen.
        for (size_t empty = 0; empty < AllNamed("m_nullIcon").size(); ++empty) cards.emplace_back("_");
        return cards;
    }
};

class NewSmithyTest : public SmithyMainTest {
protected:
    NewSmithyTest() : SmithyMainTest(test::NEW) {}
};

TEST_F(SmithyMainTest, WornWeaponsComeFirstAndEachCardOffersItsNextStep) {
    Open(NOTIFY_TAG::SMITHY_MAIN_OPEN);
    // In "鹤翎扇+2+" the +2 is part of the name and the last + stands for the strengthen button.
    EXPECT_THAT(Cards(), ElementsAre("鹤翎扇+2+", "钩镰枪+1+", "龙胆亮银枪+2+", "方天画戟+"));
    EXPECT_EQ(dynamic_cast<Label&>(AllNamed("m_ownerNode").at(0)->Child(1)).Text(), "诸葛亮");
    EXPECT_FALSE(Part<Menu>("m_menuTab")->Item(1).IsEnabled());

    m_game.Tap("OnClickTab:2");
    m_game.Step();
    EXPECT_EQ(Cards().front(), "蜀锦袍+");
    EXPECT_EQ(dynamic_cast<Label&>(*AllNamed("m_labelAttrType").at(0)).Text(), "体力");
}

TEST_F(SmithyMainTest, TheWayBackFromACardReopensItsTab) {
    Forge(4062, 5);
    Open(NOTIFY_TAG::SMITHY_MAIN_OPEN, {2});
    m_game.Tap("OnRebuild");
    m_game.Step(2);
    const auto* handle = CurScreen<VSmithyHandle>();
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->Piece()->m_nTmplID, 4062);
    EXPECT_TRUE(Part("m_listNode")->ChildByTag(VSmithyHandle::REBUILD)->IsVisible());
    m_game.Tap("m_btnBarReturn");
    m_game.Step(2);
    EXPECT_EQ(m_game.Screen(), "VSmithyMain");
    // A chosen tab is disabled, so this tells that tab 2 is the one reopened.
    EXPECT_FALSE(Part<Menu>("m_menuTab")->Item(2).IsEnabled());
}

TEST_F(NewSmithyTest, AFewPiecesArePaddedWithEmptyCardsThatOfferNothing) {
    Forge(4015, 5);
    Open(NOTIFY_TAG::SMITHY_MAIN_OPEN);
    EXPECT_THAT(Cards(), ElementsAre("七星宝刀+5", "_", "_", "_"));
}

}  // namespace
}  // namespace view::smithy
