/*
 * Tests the picker that chooses one of several pieces of equipment on behalf of another screen.
 * Opener and picker share a table: the candidates lie in it under a key, and the picker writes the
 * chosen place into the same entry, runs the callback and goes back. The return button and the
 * guide both leave the picker without running the callback.
 */
#include "view/smithy/select_view.h"

#include "harness/item_pushes.h"
#include "message/equipment.h"
#include "model/item/equipment_manager.h"
#include "model/ranger/ranger_manager.h"
#include "smithy_screen.h"

namespace view::smithy {
namespace {

constexpr int32_t KEY = 7;

class PickerTest : public SmithyTest {
protected:
    PickerTest() {
        (*m_table)[KEY].m_pieces = {Item<rules::Equipment>(Forge(4021, 1)), Item<rules::Equipment>(Forge(4021, 2)),
                                    Item<rules::Equipment>(Forge(4021, 3))};
    }

    void OpenPicker(Params params) {
        // Registered before the picker opens, so that going back has a screen to land on.
        AddReturnView(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
        Open(NOTIFY_TAG::SMITHY_SELECT_VIEW, std::move(params));
        ASSERT_EQ(m_game.Screen(), "VSmithySelectView");
    }

    std::shared_ptr<EquipCandidateTable> m_table = std::make_shared<EquipCandidateTable>();
    int m_calls = 0;
};

TEST_F(PickerTest, ChoosingACardWritesItsPlaceCallsBackAndGoesBack) {
    OpenPicker({m_table, KEY, [this] { ++m_calls; }, 1});
    EXPECT_EQ(Text("m_tagName"), "武器");
    ASSERT_EQ(AllNamed("m_btnSelect").size(), 3U);
    EXPECT_EQ(dynamic_cast<Label&>(*AllNamed("m_labelEquipName").at(0)).Text(), "白蜡枪+1");
    TapOn(*AllNamed("m_btnSelect").at(1));
    m_game.Step();
    // Places count from one, so the button at index 1 writes 2.
    EXPECT_EQ(m_table->at(KEY).m_chosen, 2);
    EXPECT_EQ(m_calls, 1);
    EXPECT_EQ(m_game.Screen(), "VMainMenu");
}

TEST_F(PickerTest, TheReturnButtonKeepsTheChoiceAndTellsNobody) {
    m_table->at(KEY).m_chosen = 3;
    // The kind only sets the title here: none gives the title for all, 2 the one for armour.
    for (const auto& [kind, title] : {std::pair(Param(), "全部"), {Param(2), "防具"}}) {
        OpenPicker({m_table, KEY, [this] { ++m_calls; }, kind});
        EXPECT_EQ(Text("m_tagName"), title);
        m_game.Tap("m_btnBarReturn");
        m_game.Step();
        EXPECT_EQ(m_game.Screen(), "VMainMenu");
    }
    EXPECT_EQ(m_table->at(KEY).m_chosen, 3);
    EXPECT_EQ(m_calls, 0);
}

TEST_F(PickerTest, TheGuideEquipsAPieceOnlyWhenItNamesBoth) {
    OpenPicker({m_table, KEY, [this] { ++m_calls; }});
    // Without a piece and a ranger the notification changes nothing; with both it sends the equip
    // request and closes the picker.
    Open(NOTIFY_TAG::GUIDE_EQUIP);
    EXPECT_EQ(m_game.Screen(), "VSmithySelectView");
    const int64_t piece = m_table->at(KEY).m_pieces[0]->m_nID;
    const int64_t ranger = FindModel<RangerManager>().GetRangerList(0).front()->m_nID;
    Open(NOTIFY_TAG::GUIDE_EQUIP, {piece, ranger});
    const auto sent = m_game.Sent<message::MsgDoEquipEquipment>();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(std::pair(sent[0].m_nEid, sent[0].m_nRid), std::pair(piece, ranger));
    EXPECT_EQ(m_game.Screen(), "VMainMenu");
    EXPECT_EQ(m_calls, 0);
}

}  // namespace
}  // namespace view::smithy
