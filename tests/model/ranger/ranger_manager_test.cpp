/*
 * Tests the ranger model and its text helpers: sorting and padding of lists, replacement and
 * dismissal of records, talents, head pictures and the wording of attributes. Ranger pushes fill
 * the model, and lineup pushes or the expedition roster decide who counts as busy. Lists are
 * compared by id, where a placeholder shows as 0. Handles taken before a push serve to prove that
 * records are replaced, not edited.
 */
#include "model/ranger/ranger_manager.h"

#include "harness/game.h"
#include "model/ranger/ranger_text.h"
#include "support/rangers.h"

namespace model {
namespace {

using rules::FightAttr;
using test::LineupPush;
using test::MakeRanger;
using test::RangerPush;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace rules::FILTER;

std::vector<int64_t> Ids(const rules::RangerList& list) {
    std::vector<int64_t> ids;
    for (const rules::RangerPtr& ranger : list) ids.push_back(ranger->m_nID);
    return ids;
}

TEST(RangerManager, ListsSortFilterAndPad) {
    test::Game game;
    auto& rangers = FindModel<RangerManager>();
    EXPECT_THAT(Ids(rangers.GetRangerList(NONE)), ElementsAre(0, 0, 0, 0));
    // The third argument is the minimum length; with 0 no placeholders are added.
    EXPECT_THAT(rangers.GetRangerList(NONE, 0, 0), IsEmpty());

    // Template 102 has quality 5; 101 and 103 have 4. Each ranger beats the one before by one key alone.
    game.Receive(RangerPush({MakeRanger(1, 101), MakeRanger(2, 103), MakeRanger(3, 101, 9), MakeRanger(4, 102),
                             MakeRanger(5, 101, 1, 4), MakeRanger(6, 101, 1, 1)}));
    game.Receive(LineupPush({{1, 6}}, rules::LINEUP_TYPE::ARENA));

    EXPECT_THAT(Ids(rangers.GetRangerList(NONE)), ElementsAre(6, 5, 4, 3, 2, 1));
    // The flags name what to leave out: ATTEND drops ranger 6, who is in the arena lineup, and
    // STANDBY keeps just that one. Both together leave nobody, but still four placeholders.
    EXPECT_THAT(Ids(rangers.GetRangerList(ATTEND)), ElementsAre(5, 4, 3, 2, 1));
    EXPECT_THAT(Ids(rangers.GetRangerList(STANDBY)), ElementsAre(6, 0, 0, 0));
    EXPECT_THAT(Ids(rangers.GetRangerList(ATTEND | STANDBY)), ElementsAre(0, 0, 0, 0));
    // Places count from 1 and are kept per filter: third of all, second without those in a lineup.
    // There is no entry for STANDBY, since ranger 4 is not in that list.
    EXPECT_THAT(rangers.GetRanger(4)->m_tSortIndex, ElementsAre(std::pair(NONE, 3), std::pair(ATTEND, 2)));
}

TEST(RangerManager, TheExpeditionListKeepsItsPlaceholders) {
    struct Expedition : Manager<MGR_TAG::EXPEDITION>, ExpeditionRoster {
        // Also true for id 0, so a filter that asked about placeholders would throw them away.
        bool IsRangerAttend(int64_t rangerId) const override { return rangerId < 2; }
    };
    test::Game game;
    // Swaps the stub in under the expedition's tag and holds on to what was returned until the
    // test ends.
    const auto replaced = Registry::Instance().UpdateModel(std::make_unique<Expedition>());
    game.Receive(RangerPush({MakeRanger(1, 101), MakeRanger(2, 103)}));

    // Two rangers are padded to four, then ranger 1 is removed as attending, which leaves three
    // entries. Padding after the filter would give four.
    EXPECT_THAT(Ids(FindModel<RangerManager>().GetExpedtionRangerList()), ElementsAre(2, 0, 0));
}

TEST(RangerManager, PushesReplaceAndDismissRecords) {
    test::Game game;
    auto& rangers = FindModel<RangerManager>();
    const auto& updates = game.Record(NOTIFY_TAG::RANGER_INFO_UPDATE);
    const auto& changes = game.Record(NOTIFY_TAG::ITEM_CHANGE);
    const int32_t awakened = rangers.GetRangerTmpl(101)->m_nAwakenext;

    // Ranger 9 is skipped because of its template, and the push still goes on to store ranger 1,
    // the only id announced.
    game.Receive(RangerPush({MakeRanger(9, 999), MakeRanger(1, 101)}));
    EXPECT_EQ(rangers.GetRanger(9), nullptr) << "it has no template";
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].Int64(1), 1);
    // Just template 101 is owned, but its awakened form counts as the same hero, so it cannot be
    // created either.
    EXPECT_TRUE(rangers.HasRanger(awakened));
    EXPECT_TRUE(rangers.CanCreateRanger(102));
    EXPECT_FALSE(rangers.CanCreateRanger(awakened) || rangers.CanCreateRanger(999) || rangers.HasRanger(999));
    EXPECT_FALSE(rangers.GetTalent(1).at(1).m_bIsopen);

    const rules::RangerPtr before = rangers.GetRanger(1);
    // Same ranger id with the awakened template: the stored record changes, the handle taken above
    // keeps 101, and the first talent opens.
    game.Receive(RangerPush({MakeRanger(1, awakened, 2)}));
    EXPECT_EQ(before->m_tTmpl->m_nID, 101);
    EXPECT_EQ(rangers.GetRanger(1)->m_tTmpl->m_nID, awakened);
    EXPECT_TRUE(rangers.GetTalent(1).at(1).m_bIsopen);

    game.Refuse(MSG_TAG::RANGER_DISMISSRANGER, 0xF01);
    game.Expect("没有这名武将");
    // Id 9 was never stored; naming it must not disturb the removal of ranger 1.
    game.Receive(message::MsgAckDismissRanger{.m_tRangerIDs = {1, 9}});
    EXPECT_THAT(rangers.m_tRangerMap, IsEmpty());
    EXPECT_THAT(rangers.GetTalent(1), IsEmpty());
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_EQ(rangers.m_tModelTmpl[0].m_nHasRanger, 1) << "the head stays unlocked";
    EXPECT_EQ(rangers.m_tModelTmpl[1].m_nHasRanger, 0);
}

TEST(RangerManager, EveryTemplateHasAHeadAndUnknownOnesHaveNone) {
    test::Game game;
    const auto& rangers = FindModel<RangerManager>();
    for (const auto& [id, tmpl] : rangers.m_tRangerTmplMap) {
        const PortraitFrame head = rangers.GetHeadFrameFromTmpl(id);
        // Pictures differ in size, so the scaled width is checked, about 80 for each template.
        EXPECT_NEAR(head.m_frame.rect.width * head.m_nScale, 80, 1) << id;
    }
    EXPECT_FALSE(rangers.GetHeadFrameFromTmpl(999));
    EXPECT_FALSE(rangers.GetPortraitFrame(999));
    EXPECT_FALSE(RangerManager::GetProfession(rules::PROFESSION::END));
}

TEST(RangerText, RatesArePercentagesAndUnknownIdsHaveNoName) {
    // There is no Game here, so the texts are looked up with this object alive for the whole test.
    const common::Localization language;
    // Attributes 5, 17 and 19 are in tenths of a percent: 155 gives 15.5% and 950 gives 95%, with
    // no trailing zero. The others, the unknown -1 included, are printed as they are.
    const std::tuple<int, double, const char*> cases[] = {
        {2, 1500, "1500"}, {4, 15, "15"},  {5, 155, "15.5%"}, {5, 1, "0.1%"}, {5, -50, "-5%"},
        {9, 3, "3"},       {17, 20, "2%"}, {19, 950, "95%"},  {20, 30, "30"}, {-1, 30, "30"}};
    for (const auto& [attr, value, text] : cases) EXPECT_EQ(GetAttrString(FightAttr{attr}, value), text);

    EXPECT_EQ(GetAttrName(FightAttr::Unknown), "未知");
    EXPECT_EQ(GetAttrName(FightAttr::Accuracy), "命中");
    // The count that closes the enumeration is no attribute and has an empty name, unlike Unknown.
    EXPECT_EQ(GetAttrName(FightAttr::FightAttributeCount), "");
    EXPECT_EQ(GetProfName(rules::PROFESSION::DOCTOR), "术士");
    EXPECT_EQ(GetProfName(rules::PROFESSION::END), "");
}

}  // namespace
}  // namespace model
