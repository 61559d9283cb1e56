/*
 * Tests training: who may be consumed, the lookups in the training tables, the compose rows and
 * the handling of replies. The model under test is a separate instance, built after the game has
 * loaded its data, while the rangers themselves come from the game's registered RangerManager.
 * Training records therefore have to be put in by hand or by a message.
 */
#include "model/practice/practice_manager.h"

#include <tuple>

#include "harness/game.h"
#include "model/ranger/ranger_manager.h"

namespace model {
namespace {

using testing::ElementsAre;

class PracticeManagerTest : public testing::Test {
protected:
    PracticeManagerTest() { m_game.Login(); }

    // Declared before m_practice, so the game is constructed first and destroyed last.
    test::Game m_game{test::VETERAN};
    PracticeManager m_practice;  // Never registered: its tag is the growth model's.
};

TEST_F(PracticeManagerTest, OnlyRangersOutOfEveryLineupAndWearingNothingMayBeConsumedTheWeakestFirst) {
    EXPECT_TRUE(m_practice.GetRangerList(0).empty()) << "without training records";
    int64_t trained = 0;
    // Gives each owned ranger a bare training record, which GetRangerList needs, and picks the one
    // with sort id 7 as the trainee. It does not appear among those to consume.
    for (const auto& [id, ranger] : FindModel<RangerManager>().m_tRangerMap) {
        m_practice.m_tRangerMap[id] = {.m_nID = id};
        if (ranger->m_tTmpl->m_nSortID == 7) trained = id;
    }
    std::vector<int32_t> heroes;
    for (const rules::RangerPtr& ranger : m_practice.GetRangerList(trained))
        heroes.push_back(ranger->m_tTmpl->m_nSortID);
    EXPECT_THAT(heroes, ElementsAre(21, 20, 19, 10, 5, 17));
}

TEST_F(PracticeManagerTest, KeysReadAsTextMatchAsNumbersAndTheLimitBelowALevelHolds) {
    const PracticeTmpl* gain = m_practice.GetPracticeResultTmpl({3, 2, 1, 2});
    ASSERT_NE(gain, nullptr);
    EXPECT_EQ(gain->m_nValue, 8);
    EXPECT_EQ(m_practice.GetTmplKey({3, 2, 9, 2}), nullptr);
    EXPECT_EQ(m_practice.GetNeedPlayerLvl(3), 0);
    // Requirements rise in steps: training level 3 asks for no player level, 6 for 20 and 11 for
    // 35.
    EXPECT_EQ(m_practice.GetNeedPlayerLvl(6), 20);
    EXPECT_EQ(m_practice.GetNeedPlayerLvl(11), 35);
    EXPECT_EQ(m_practice.LevelExp(2, 3), 540);  // a training level of 0 needs exp too
    EXPECT_EQ(PracticeManager::PRACTICE_TYPE(3), "防御");
}

TEST_F(PracticeManagerTest, ComposeRowsAreTheTopLevelOnesOfTheirOwnLayoutInFileOrder) {
    // One row a hero: the growth model's rows nested in the ranger section are not read again.
    ASSERT_EQ(m_practice.m_tComposeTmplMapKey.size(), 24U);
    const PracticeComposeRow& first = m_practice.m_tComposeTmplMapKey.front();
    EXPECT_EQ(std::tie(first.tmplid, first.cancompose, first.soulid, first.soulamount, first.generalamount,
                       first.composeamount),
              std::make_tuple(101, 1, 2001, 20, 4, 10));
    const PracticeComposeRow& guanYu = m_practice.m_tComposeTmplMap.at(102);
    EXPECT_EQ(std::tie(guanYu.soulamount, guanYu.generalamount, guanYu.composeamount), std::make_tuple(40, 8, 20));
    EXPECT_EQ(m_practice.m_nJingpoItemId, 2000);
}

TEST_F(PracticeManagerTest, EveryTrainingReplyIsAnnouncedAndOnlyASuccessStored) {
    // Being outside the registry, this instance has to be hooked up to the messages here, before
    // the first reply.
    m_practice.InitMsgMap();
    const auto& updates = m_game.Record(NOTIFY_TAG::PRACTICE_PRACTICE_UPDATE);
    m_game.Refuse(MSG_TAG::PRACTICE_PRACTICE, 0x2306);
    m_game.Step();
    // Even the refusal notifies, though nothing is stored.
    EXPECT_EQ(updates.size(), 1U);
    EXPECT_TRUE(m_practice.m_tRangerMap.empty());
    m_game.Receive(message::practice::MsgAckPractice{.m_tRecord = {.m_nID = 9, .m_tPracticeInfo = {{2, {2, 3, 40}}}}});
    m_game.Step();
    EXPECT_EQ(updates.size(), 2U);
    EXPECT_EQ(m_practice.InfoOf(9, 2).m_nLvl, 3);
    // A kind of training absent from the record reads as level 0.
    EXPECT_EQ(m_practice.InfoOf(9, 1).m_nLvl, 0);
}

}  // namespace
}  // namespace model
