// The veteran's ranger screen, for the tests of the screen and its pages.
#pragma once

#include "harness/game.h"
#include "model/ranger/ranger_manager.h"
#include "server/features/items.h"
#include "server/features/rangers.h"
#include "server/stand_in.h"
#include "view/core/view.h"

namespace view::ranger {

// Sort ids. The first four are owned.
enum Hero { ZHAO_YUN = 1, GUAN_YU = 2, ZHANG_FEI = 3, XIAO_QIAO = 21, MA_CHAO = 8, CAO_CAO = 9 };

// Logs in and goes to the home screen before each test body, so a test starts with the models
// filled and the ranger screen still closed.
class RangerScreenTest : public testing::Test {
protected:
    explicit RangerScreenTest(server::Profile profile = test::VETERAN) : m_game(profile) {
        m_game.Login();
        m_game.GoHome();
    }

    // The notification is added first and handled during the two steps, so the screen can be used
    // as soon as this returns.
    void Open(Params params = {}) {
        NotifyDispatch::Instance().AddNotification(NOTIFY_TAG::RANGER_LISTVIEW_OPEN, std::move(params));
        m_game.Step(2);
    }
    // The hero's sort id is the fifth parameter. ZHAO_YUN gives {0, 1, 1, 0, 1}, which WayBack
    // reads at positions 1 to 5.
    void OpenOn(Hero hero) { Open({0, 1, 1, 0, hero}); }

    // Changes the players on the server's side; the three steps let the game take the change in
    // before the test looks.
    void Edit(const std::function<void(server::Player&)>& edit) {
        m_game.GetStandIn().EditPlayers(edit);
        m_game.Step(3);
    }

    // Searches the current layer at the time of the call. Call it again after a screen change
    // instead of keeping the result.
    template <typename T = Node>
    static std::shared_ptr<T> Part(std::string_view name) {
        return CurLayer().Find<T>(name);
    }
    static std::string Selected() { return Part("m_nodeHeader")->Find<Label>("m_labelName")->Text(); }

    // Compares the template's sort id, not the map's key. Null for a hero not owned, such as
    // MA_CHAO.
    static rules::RangerPtr Owned(Hero hero) {
        for (const auto& [id, owned] : FindModel<RangerManager>().m_tRangerMap)
            if (owned->m_tTmpl->m_nSortID == hero) return owned;
        return nullptr;
    }

    // The five parameters of the top return entry, with -1 for an absent one.
    static std::vector<int> WayBack() {
        const ReturnView& entry = base::Require(Views().GetReturnView(), "return entry");
        EXPECT_EQ(entry.openType, NOTIFY_TAG::RANGER_LISTVIEW_OPEN);
        std::vector<int> values;
        for (int position = 1; position <= 5; ++position) values.push_back(entry.params.Int(position, -1));
        return values;
    }

    test::Game m_game;
};

}  // namespace view::ranger
