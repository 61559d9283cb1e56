/*
 * Checks the ranger screen's information page: its gear slots, its star button and the ways out to
 * other screens. Tests open the screen on a chosen hero, tap a button, and compare the recorded
 * notification and the stored way back with that hero. Edits to the server's player reach the
 * client as pushes, so the same page can be read before and after a change. The star popup is
 * built directly from two hand-made rangers.
 */
#include "message/upgrade.h"
#include "model/item/equipment_manager.h"
#include "view/ranger/ranger_screen.h"
#include "view/ranger/update_star.h"
#include "view/smithy/equip_candidates.h"
#include "view/smithy/select_view.h"
#include "view/treasure/treasure_select.h"

namespace view::ranger {
namespace {

using testing::ElementsAre;

class InfoViewTest : public RangerScreenTest {
protected:
    using RangerScreenTest::RangerScreenTest;

    // For each slot: X filled, ! empty with a dot, - empty.
    static std::string Slots() {
        std::string seen;
        // The resize adds a dash when a slot has added nothing: after "!" an empty second slot
        // gives "!-". The result has one sign per slot as long as no slot is both filled and
        // dotted.
        for (int tag = 1; tag <= 3; ++tag) {
            if (Part("m_nodeEquip")->ChildByTag(tag)->IsVisible()) seen += 'X';
            if (Part("m_dotNode")->ChildByTag(tag)->IsVisible()) seen += '!';
            seen.resize(std::max<size_t>(seen.size(), tag), '-');
        }
        return seen;
    }
};

class NewPlayersInfoViewTest : public InfoViewTest {
protected:
    // The profile is fixed at construction, so a new player's tests need a fixture of their own.
    NewPlayersInfoViewTest() : InfoViewTest(test::NEW) {}
};

TEST_F(InfoViewTest, EveryWayOutComesBackToTheSameRanger) {
    const std::map<std::string, NOTIFY_TAG> ways{{"m_btnLevelUp", NOTIFY_TAG::PRACTICE_PRACTICE_UPGRADE},
                                                 {"m_btnWake", NOTIFY_TAG::PRACTICE_PRACTICE_WAKE},
                                                 {"m_btnRealization", NOTIFY_TAG::KUNGFU_VREALIZATION_OPEN},
                                                 {"m_btnArmor", NOTIFY_TAG::SMITHY_SELECT_VIEW},
                                                 {"m_btnTreasure", NOTIFY_TAG::VRECASTINGMAINSELECT_OPEN}};
    for (const auto& [button, tag] : ways) {
        // Recording starts before the tap, or the opening would be missed.
        const auto& opened = m_game.Record(tag);
        OpenOn(ZHANG_FEI);
        m_game.Tap(button);
        m_game.Step();
        // The second value is 张飞's position in the list and the last is the hero himself, who
        // decides the selection on return.
        EXPECT_THAT(WayBack(), ElementsAre(0, 4, 1, 0, ZHANG_FEI)) << button;
        ASSERT_EQ(opened.size(), 1U) << button;
        // A growth screen hears its ranger first, and what is recorded is its opening; the smithy's picker and the
        // treasure selection are told below.
        const bool isGrowth = button != "m_btnArmor" && button != "m_btnTreasure";
        if (isGrowth && opened[0].Screen(1)) {
            m_game.Step(5);
            EXPECT_TRUE(m_game.Shows("张飞")) << button;
            continue;
        }
        // Ways out differ in what they send: some pass the ranger's record, others only its id,
        // which is read when there is no record.
        const auto record = opened[0].Record<const rules::Ranger>(1);
        if (const auto* select = CurScreen<treasure::VTreasureSelect>()) {
            EXPECT_EQ(select->RangerId(), Owned(ZHANG_FEI)->m_nID);
        } else if (button != "m_btnArmor") {
            EXPECT_EQ(record ? record->m_nID : opened[0].Int64(1), Owned(ZHANG_FEI)->m_nID) << button;
        }
    }
}

TEST_F(InfoViewTest, AFreshlyPushedRangerHasNoPositionButIsFoundAgain) {
    // The push replaces the client's record of her, so the weapon button finds no position and
    // stores -1. The hero in the last place is what brings the selection back to her.
    Edit([](server::Player& player) { player.Get<server::Rangers>().Refresh(Owned(XIAO_QIAO)->m_nID); });
    Open({rules::FILTER::ATTEND, 7});
    ASSERT_EQ(Selected(), "小乔");
    m_game.Tap("m_btnWeapon");
    EXPECT_THAT(WayBack(), ElementsAre(0, -1, 1, 0, XIAO_QIAO));
    m_game.Step(2);
    Views().OpenReturnView();
    EXPECT_EQ(Selected(), "小乔");
}

TEST_F(InfoViewTest, TheGuideOpensTheWeaponPickerOnceAndItsChoiceIsWorn) {
    const auto& pickers = m_game.Record(NOTIFY_TAG::SMITHY_SELECT_VIEW);
    OpenOn(MA_CHAO);
    // Choosing another cell does not help: the guide stays without effect on a screen that was
    // opened on a compose entry.
    m_game.Tap("m_btnMain:3");
    DispatchNotification(NOTIFY_TAG::GUIDE_EQUIP);
    EXPECT_FALSE(Views().GetReturnView()) << "the screen started on a compose entry";

    OpenOn(ZHAO_YUN);
    EXPECT_EQ(Slots(), "XXX");
    // The second call must not open another picker, hence the single opening below.
    for (int time = 0; time < 2; ++time) DispatchNotification(NOTIFY_TAG::GUIDE_EQUIP);
    m_game.Step();
    ASSERT_EQ(pickers.size(), 1U);
    const auto* picker = CurScreen<smithy::VSmithySelectView>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(test::Game::TextOf("m_tagName"), "武器");
    smithy::EquipCandidates& offered = picker->Table()->at(picker->Key());
    // Taken while the picker is still on screen, because the next opening replaces it.
    const Param::Callback equip = picker->Callback();
    std::vector<int32_t> templates;
    for (const auto& piece : offered.m_pieces) templates.push_back(piece->m_nTmplID);
    EXPECT_THAT(templates, ElementsAre(4024, 4025, 4022, 4021)) << "his own first, and not 关羽's";

    // The callback outlives the page.
    m_game.Open(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
    m_game.Step(2);
    // The choice counts from 1, so 3 is m_pieces[2], template 4022, which must then be among what
    // he wears.
    offered.m_chosen = 3;
    equip();
    m_game.Step(2);
    EXPECT_EQ(FindModel<EquipmentManager>().m_nHandleId, offered.m_pieces[2]->m_nID);
    EXPECT_THAT(FindModel<EquipmentManager>().m_tRangerEquip.at(Owned(ZHAO_YUN)->m_nID),
                testing::Contains(testing::Pointee(testing::Field(&rules::Equipment::m_nTmplID, 4022))));
}

TEST_F(NewPlayersInfoViewTest, OnlyWhatTheRangerCouldWearMarksOrOpensASlot) {
    // Item 4031 is nothing this ranger could wear, so it brings no dot, and tapping the three
    // slots only gives the notice without storing a way back.
    Edit([](server::Player& player) { player.Get<server::Items>().Add(4031); });
    Open();
    EXPECT_EQ(Slots(), "---");
    EXPECT_FALSE(Part("m_waledot")->IsVisible());
    for (const char* slot : {"m_btnWeapon", "m_btnArmor", "m_btnTreasure"}) m_game.Tap(slot);
    m_game.Step(10);
    m_game.Expect("你还没有这类装备！");
    EXPECT_FALSE(Views().GetReturnView());

    Edit([](server::Player& player) {
        for (const int32_t tmplId : {4021, 5001, 1101, 1101}) player.Get<server::Items>().Add(tmplId);
    });
    // The open page follows the pushed items: slots 1 and 3 get a dot, while slot 2 still has
    // nothing to offer.
    EXPECT_EQ(Slots(), "!-!");
    EXPECT_TRUE(Part("m_waledot")->IsVisible());
}

TEST_F(InfoViewTest, NoStarIsAskedForWithoutSoulsOrANextStar) {
    Edit([](server::Player& player) {
        player.Get<server::Rangers>().Change(Owned(ZHAO_YUN)->m_nID, [](auto& owned) { owned.m_tmplId = 101505; });
    });
    // 关羽 has too few souls. 赵云 has 32, but his changed template has no next star and asks for 0,
    // so comparing the two numbers alone would let the request through.
    for (const auto& [hero, souls] : {std::pair(GUAN_YU, "12/30"), {ZHAO_YUN, "32/0"}}) {
        OpenOn(hero);
        m_game.Expect(souls);
        m_game.Tap("m_btnStarUp");
        m_game.Step(10);
        m_game.Expect("魂魄不足！");
    }
    EXPECT_TRUE(m_game.Sent<message::MsgDoStarRanger>().empty());
}

TEST_F(InfoViewTest, TheStarPopupQuotesGrowthAsWrittenAndToleratesItsAbsence) {
    using rules::FightAttr;
    // Each growth holds a number and its text; the popup shows the text, so 1.5 appears as "1.50".
    // The gains use the first ranger's level: (2 - 1.5) * 10 is 5 and (8 - 8) * 10 is 0. Magic
    // attack is missing from both and reads 0.
    const rules::RangerTmpl was{
        .m_tmplGrow = {{FightAttr::MaxHP, {0, 1.5, "1.50"}}, {FightAttr::PhysicAtk, {0, 8, "8"}}}};
    const rules::RangerTmpl now{.m_tmplGrow = {{FightAttr::MaxHP, {0, 2, "2"}}, {FightAttr::PhysicAtk, {0, 8, "8"}}}};
    m_game.AllowMissingContent();
    // The rangers only point to the templates, which must live as long as the popup does.
    CurLayer().Add<VUpdateStar>(rules::Ranger{.m_nLevel = 10, .m_tTmpl = &was}, rules::Ranger{.m_tTmpl = &now});
    for (const char* text : {"体力成长：1.50", " 2  (体力+5)", " 8  (物攻+0)", " 0  (法攻+0)"}) m_game.Expect(text);
    m_game.Tap(Point{5, 5});
    m_game.ExpectNot("体力成长");
}

}  // namespace
}  // namespace view::ranger
