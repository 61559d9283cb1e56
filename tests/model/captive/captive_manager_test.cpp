/*
 * Checks the list of captives that CaptiveManager builds from its templates, the pushed records
 * and the player's level. Held captives come first, then those within reach, then those whose
 * stage is closed, and fillers pad the list to at least four. A record is kept even when no
 * template matches, but it is not listed.
 */
#include "model/captive/captive_manager.h"

#include "harness/game.h"

namespace {

using namespace message;
using namespace model;

std::vector<int32_t> Ids(const std::vector<CaptiveEntry>& list) {
    std::vector<int32_t> ids;
    ids.reserve(list.size());
    // An entry in the wild has an m_nID of 0, so its template's id is what tells it apart. Fillers
    // have no template and show their own -1.
    for (const CaptiveEntry& entry : list)
        ids.push_back(entry.m_tCaptiveTmpl ? entry.m_tCaptiveTmpl->m_nID : entry.m_nID);
    return ids;
}

TEST(CaptiveManager, ListsHeldThenReachableThenOutOfReachAndPadsWithFillers) {
    test::Game game(test::VETERAN);
    game.Login();
    auto& captives = FindModel<CaptiveManager>();
    ASSERT_TRUE(captives.m_tCaptiveTmplMap.at(118).m_tmpl);

    // The veteran, at level 30, sees the three captives of levels 10 to 20, all in the wild.
    std::vector<CaptiveEntry> list = captives.GetCaptiveList();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list.back().m_nID, CaptiveManager::FILLER_ID) << "a filler is -1, since 0 marks one in the wild";
    EXPECT_EQ(list[0].m_nID, 0);

    // State 1 is held, 2 has joined and 0 is in the wild. The last still appears through its
    // template, without the summon count of 5 from its record.
    game.Receive(MsgAckCaptive{.m_tCaptives = {{118, 1, 2, 30}, {120, 2, 0, 0}, {122, 0, 5, 5}}});
    list = captives.GetCaptiveList();
    EXPECT_EQ(list[0].m_nID, 118) << "held first";
    EXPECT_EQ(list[0].m_NState, 1);
    EXPECT_EQ(Ids(list), (std::vector<int32_t>{118, 122, -1, -1})) << "a joined one is not listed";
    EXPECT_EQ(list[1].m_nSummonTimes, 0) << "a record in the wild gives way to a fresh entry";

    EXPECT_TRUE(captives.isCaptive(118));
    EXPECT_TRUE(captives.isCaptive(120));
    EXPECT_FALSE(captives.isCaptive(122));
    EXPECT_FALSE(captives.isCaptive(7));
    EXPECT_EQ(captives.GetConsume(list[0]), 50 * 3);

    // A change of one is decoded and kept nowhere; a list replaces only the ids it names.
    game.Receive(MsgAckUpSingleCaptive{.nSendType = 1, .m_captive = {118, 2, 0, 0}});
    EXPECT_EQ(captives.m_tCaptiveMap.at(118).m_NState, 1);
    game.Receive(MsgAckCaptive{.m_tCaptives = {{999, 1, 0, 0}}});
    // The records 118, 120 and 122 survive next to the new 999.
    EXPECT_EQ(captives.m_tCaptiveMap.size(), 4u);
    EXPECT_FALSE(captives.m_tCaptiveMap.at(999).m_tCaptiveTmpl);
    EXPECT_EQ(Ids(captives.GetCaptiveList()), (std::vector<int32_t>{118, 122, -1, -1}));
}

TEST(CaptiveManager, ANewPlayerSeesOnlyFillersAndAClosedStageSortsLast) {
    test::Game game;
    game.Login();
    auto& captives = FindModel<CaptiveManager>();
    EXPECT_EQ(Ids(captives.GetCaptiveList()), (std::vector<int32_t>{-1, -1, -1, -1}));

    // The loop changes the manager's own templates, so the level no longer hides a captive and
    // only the progress through the stages decides the state.
    for (auto& [id, tmpl] : captives.m_tCaptiveTmplMap) tmpl.m_nLevel = 0;
    const std::vector<CaptiveEntry> list = captives.GetCaptiveList();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].m_NState, 0) << "the first city's stage is open";
    EXPECT_EQ(list[0].m_tCaptiveTmpl->m_nID, 118);
    for (size_t i = 1; i < list.size(); ++i) EXPECT_EQ(list[i].m_NState, -1) << "stages not yet reached";
}

}  // namespace
