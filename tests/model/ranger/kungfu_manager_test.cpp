/*
 * Covers how pushed skill records are stored for a ranger and how a learning reply is put into
 * words. A record lists skills and, separately, the order of slots; the model keeps just the
 * skills whose template is known and maps slot numbers to those templates.
 */
#include "model/kungfu/kungfu_manager.h"

#include "harness/game.h"
#include "message/kungfu.h"

namespace model {
namespace {

using testing::ElementsAre;
using testing::Key;
using testing::Pair;

TEST(KungfuManager, SlotsKeepTheirPlacesAroundUnknownSkills) {
    test::Game game;
    auto& kungfus = FindModel<KungfuManager>();
    // Skill 11 has an unknown template and slot id 12 has no skill at all. Skill 10 stands third
    // in the list and must stay in slot 3, not move up to 1.
    const rules::RangerKungfu record{1, {{10, {10, 301, 2}}, {11, {11, 999, 1}}}, 2, {11, 12, 10}};
    game.Receive(message::MsgAckRangerKungfus{.mapRangerKf = {{1, record}}});
    game.Receive(message::MsgAckRangerKungfus{.mapRangerKf = {{2, {2}}}});

    const RangerKungfuPtr stored = kungfus.GetRangerKungfu(1);
    ASSERT_TRUE(stored) << "a push that names others leaves it in place";
    EXPECT_THAT(stored->m_tKungfu, ElementsAre(Key(10)));
    EXPECT_EQ(stored->m_tKungfu.at(10).m_nId, 10);
    EXPECT_THAT(stored->m_slotKfList, ElementsAre(Pair(3, kungfus.GetKungfuTmpl(301))));
    EXPECT_EQ(kungfus.GetRangerKungfu(3), nullptr);
}

TEST(KungfuManager, LearningSaysWhatWasLearnedAndForgotten) {
    test::Game game;
    auto& kungfus = FindModel<KungfuManager>();
    // The reply carries ids, not these names, so they are set before it arrives.
    kungfus.rangerName = "甲";
    kungfus.kfName = "乙";
    const auto& updates = game.Record(NOTIFY_TAG::KUNGFU_UPDATE);

    // 0 means nothing was forgotten; 999 has no template and gets a general wording.
    const std::pair<int32_t, std::string> cases[] = {{0, "甲聪慧过人，领悟了乙"},
                                                     {302, "甲领悟了乙却遗忘了" + kungfus.GetKungfuTmpl(302)->m_sName},
                                                     {999, "甲领悟了乙却遗忘了一项技能"}};
    for (const auto& [forgotten, toast] : cases) {
        game.Receive(message::MsgAckLearnKf{.knight = {1, {{10, {10, 301, 1}}}, 1, {10}}, .kfitemId = forgotten});
        game.Step(10);
        game.Expect(toast);
    }
    game.Refuse(MSG_TAG::KUNGFU_LEARNKF, 0xF01);
    EXPECT_EQ(updates.size(), 3u);
    EXPECT_THAT(kungfus.GetRangerKungfu(1)->m_slotKfList, ElementsAre(Key(1)));
}

}  // namespace
}  // namespace model
