/*
 * Tests the screen that strengthens a piece by a star and refines it into the next tier. Its two
 * pages share one table of candidates, which holds the pieces a refine may consume and the one
 * chosen for each ingredient. That table travels to the picker and back, stays while the piece
 * keeps its template and is built anew after a refine. The tests compare table pointers to tell
 * the two cases apart, and read the consumed ids from the last request.
 */
#include "view/smithy/handle_view.h"

#include "harness/item_pushes.h"
#include "message/equipment.h"
#include "model/core/message_delegate.h"
#include "smithy_screen.h"
#include "view/smithy/detail_info.h"
#include "view/smithy/rebuild_page.h"

namespace view::smithy {
namespace {

using testing::ElementsAre;

class HandleTest : public SmithyTest {
protected:
    // Without a table the screen makes its own; a table passed in would carry choices made
    // earlier.
    void OpenOn(int64_t id, int tab = VSmithyHandle::REFINE, std::shared_ptr<EquipCandidateTable> table = nullptr) {
        Open(NOTIFY_TAG::SMITHY_HANDLE_OPEN, {tab, Item<rules::Equipment>(id), std::move(table)});
    }

    static VSmithyHandle& Screen() { return base::Require(CurScreen<VSmithyHandle>(), "the strengthen screen"); }
    // The pages are children tagged with their tab, 1 to strengthen and 2 to refine. Both exist at
    // once and one is hidden, so a test can read either.
    static Node& Page(int tab) { return *Part("m_listNode")->ChildByTag(tab); }
    // Searches one page alone, because names such as m_equipName occur on both.
    template <typename T = Label>
    static T& On(int tab, std::string_view name) {
        return base::Require(Page(tab).Find<T>(name), "part of a page");
    }
    static const std::vector<NodePtr>& Icons() {
        return base::Require(std::dynamic_pointer_cast<VSmithyRebuild>(Part("m_listNode")->ChildByTag(2)), "page")
            .Icons();
    }
    // Each ingredient's count, and a * where it can be changed.
    static std::vector<std::string> Needs() {
        std::vector<std::string> needs;
        for (const NodePtr& icon : Icons())
            needs.push_back(icon->Find<Label>("m_itemNum")->Text() +
                            (icon->Find("m_changeNode")->IsVisible() ? "*" : ""));
        return needs;
    }
    // Needs at least one refine sent before.
    std::vector<int64_t> LastRefine() const { return m_game.Sent<message::MsgDoRebuildEquipment>().back().m_tConsumed; }
};

TEST_F(HandleTest, TheStrengthenPageShowsTheNextStarOrWhyThereIsNone) {
    OpenOn(Forge(4021));
    // A piece without stars: the next one raises the attack from 22 to 24 and costs 120.
    for (const auto& [name, text] : {std::pair("m_equipName", "白蜡枪"),
                                     {"m_equipStar", "0/5"},
                                     {"m_refinePrice", "120"},
                                     {"m_beforeLvl", "Lv.0"},
                                     {"m_afterLvl", "Lv.1"},
                                     {"m_beforeAttr", "物攻+22"},
                                     {"m_afterAttr", "物攻+24"}})
        EXPECT_EQ(On(1, name).Text(), text) << name;
    EXPECT_TRUE(On<MenuItem>(1, "m_refineMenu").IsEnabled());
    EXPECT_FALSE(Page(2).IsVisible());

    // Both pieces have all five stars, so strengthening is off. 4025 cannot be refined further
    // either, while 4012 can, and its button stays enabled.
    for (const auto& [tmplId, tip, canRebuild] :
         {std::tuple(4025, "你的装备已经最NB了", false), {4012, "提炼可提升装备阶数和属性", true}}) {
        OpenOn(Forge(tmplId, 5));
        EXPECT_EQ(On(1, "m_cantTips").Text(), tip);
        EXPECT_FALSE(On<MenuItem>(1, "m_refineMenu").IsEnabled());
        EXPECT_EQ(On<MenuItem>(1, "m_goToRebuild").IsEnabled(), canRebuild);
        EXPECT_FALSE(On<Node>(1, "m_canRefineNode").IsVisible());
    }
    // The last case is still open, the one whose button is enabled.
    m_game.Tap("m_goToRebuild");
    m_game.Step();
    EXPECT_TRUE(Page(2).IsVisible());
}

TEST_F(HandleTest, EachStrengthenIsCelebratedAndShowsTheSamePieceOneStarUp) {
    const int64_t spear = Forge(4021, 3, 3);
    OpenOn(spear);
    // Kept to compare after the piece has gained stars: its template is the same, so the table
    // must be too.
    const auto table = Screen().Candidates();
    m_game.Tap("m_refineMenu");
    m_game.Step(3);
    EXPECT_TRUE(CurScene().Find<Sprite>("m_promptspr")->HasPicture());
    EXPECT_EQ(On(1, "m_equipName").Text(), "白蜡枪+4");
    TapAside();
    EXPECT_FALSE(CurScene().Find("m_promptspr"));

    // The guide sends the request itself.
    model::SendMsg(message::MsgDoRefineEquipment{.m_nEid = spear});
    m_game.Step(3);
    // The piece began at three stars; the tap made it four and this request five, so the page
    // shows the tip for a full piece.
    EXPECT_EQ(On(1, "m_cantTips").Text(), "提炼可提升装备阶数和属性");
    EXPECT_EQ(Screen().Candidates(), table);
    EXPECT_TRUE(Page(1).IsVisible());
}

TEST_F(HandleTest, TheRefinePageOffersOnlyUnwornOtherPiecesBestFirst) {
    const int64_t bow = Forge(4033, 5);
    const int64_t strong = Forge(4011, 3);
    // The strongest two are left out: this one with four stars and the five-star piece pushed
    // below, both worn. Otherwise they would come before `strong`.
    Forge(4011, 4, 2);
    // Its wearer's id is the template's: the model's filter lets it through.
    m_game.Receive(test::ItemPush({test::Piece(77, 4011, 4011, 5)}));
    OpenOn(bow, VSmithyHandle::REBUILD);
    // Owned and needed for each ingredient. The 3 are the two 4011 that the veteran already has
    // and `strong`; the worn ones do not count.
    EXPECT_THAT(Needs(), ElementsAre("16/5", "5/1", "3/1*"));
    const EquipCandidates& candidates = Screen().Candidates()->at(4011);
    // Best first, and the first is also the choice made in advance.
    EXPECT_EQ(test::Ids(candidates.m_pieces).at(0), strong);
    EXPECT_EQ(candidates.Chosen()->m_nID, strong);
    EXPECT_EQ(On(2, "m_afterLvl").Text(), "四阶武器");
}

TEST_F(HandleTest, TheChoiceTravelsThroughThePickerAndANewPieceGetsANewTable) {
    const int64_t bow = Forge(4033, 5);
    OpenOn(bow, VSmithyHandle::REBUILD);
    const auto table = Screen().Candidates();
    TapOn(*Icons().at(2)->Find("m_selectMenu"));
    m_game.Step(2);
    ASSERT_EQ(m_game.Screen(), "VSmithySelectView");
    EXPECT_EQ(Text("m_tagName"), "全部");
    // The picker lists the pieces in the table's order, so index 1 here is the second button
    // there.
    const int64_t second = table->at(4011).m_pieces.at(1)->m_nID;
    TapOn(*AllNamed("m_btnSelect").at(1));
    m_game.Step(2);
    ASSERT_EQ(m_game.Screen(), "VSmithyHandle");
    // The same table came back with the new choice in it; a fresh one would have fallen back to
    // the best piece.
    EXPECT_EQ(Screen().Candidates(), table);
    EXPECT_TRUE(Page(2).IsVisible());

    m_game.Tap("m_rebuildMenu");
    m_game.Step(4);
    EXPECT_THAT(LastRefine(), ElementsAre(second));
    EXPECT_EQ(On(2, "m_equipName").Text(), "宝雕弓+5");
    EXPECT_NE(Screen().Candidates(), table);
    // The refine took 5 and 1 of the materials, leaving 11 and 4. The needs are those of the next
    // recipe, with another piece to consume, so the old table no longer fits.
    EXPECT_THAT(Needs(), ElementsAre("11/8", "4/4", "2/1*"));
    TapAside();

    // The next refine names only the new recipe's piece.
    const int64_t plate = Screen().Candidates()->at(4061).Chosen()->m_nID;
    m_game.Tap("m_rebuildMenu");
    m_game.Step(4);
    EXPECT_THAT(LastRefine(), ElementsAre(plate));
    EXPECT_EQ(On(2, "m_equipName").Text(), "落日神弓+5");
}

TEST_F(HandleTest, WithoutAPieceToConsumeTheRefineSaysSoAndSendsNothing) {
    // Takes away both 4011 that the veteran owns, which leaves 0 of 1 and nothing to change, so
    // the last count has no star.
    m_game.GetStandIn().EditPlayers([](server::Player& player) { player.Get<server::Items>().Spend(4011, 2); });
    OpenOn(Forge(4033, 5), VSmithyHandle::REBUILD);
    EXPECT_THAT(Needs(), ElementsAre("16/5", "5/1", "0/1"));
    // The button still takes the tap; the missing piece is noticed afterwards, before a request
    // goes out.
    m_game.Tap("m_rebuildMenu");
    m_game.Step();
    m_game.Expect("升阶所需的装备尚未选齐");
    EXPECT_TRUE(m_game.Sent<message::MsgDoRebuildEquipment>().empty());
    // With no candidates the icon opens the item popup on the needed template instead of the
    // picker.
    TapOn(*Icons().at(2)->Find("m_selectMenu"));
    const NodePtr popup = CurScene().ChildByTag(VSmithyDetailInfo::TAG);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Find<Label>("m_equipName")->Text(), "环首刀");
}

TEST_F(HandleTest, WithoutAPieceTheScreenDoesNotOpen) {
    // The tab alone, with no piece after it. The player stays on the screen from before.
    Open(NOTIFY_TAG::SMITHY_HANDLE_OPEN, {1});
    EXPECT_EQ(m_game.Screen(), "VMainMenu");
}

}  // namespace
}  // namespace view::smithy
