/*
 * The tests hand single changes to the playback, as the battle engine would, and watch what rises
 * over one defender. The engine itself is abandoned, so health in the model changes only where a
 * test sets it. Changes to a unit are queued and start one after another, which is why the number
 * of frames stepped decides what can be seen at each check.
 */
#include "view/combat/unit_overlay.h"

#include "shown_battle.h"

namespace view::combat {
namespace {

using namespace rules::TARGET_TYPE;
using enum rules::CHANGE_TYPE;
using testing::ElementsAre;
using testing::IsEmpty;

class UnitOverlayTest : public testing::Test {
protected:
    UnitOverlayTest() { m_game.Stage(m_game.Between({{4, 101}}, {{4, 531}})); }

    VCombatUnit& Figure() { return m_game.Figure(DEFENCE, 4); }
    // An absent mask differs from a mask of 0: a health change of 0 with mask 0 reads as a dodge,
    // while a change without a mask is shown as a plain number.
    void Add(rules::CHANGE_TYPE type, double value = 0, int32_t param = 0, std::optional<int32_t> mask = {}) {
        m_game.Player().AddCost({Figure().m_tInfo.m_nID, type, value, param, mask});
    }

    // The numbers and words over the unit that can be seen.
    std::vector<Label*> Rising() {
        std::vector<Label*> labels;
        Figure().m_nodeCost->Visit([&](Node& node) {
            auto* label = dynamic_cast<Label*>(&node);
            // A label can be faded by itself or through its parent, so both must be opaque to some
            // degree.
            if (label && label->Opacity() > 0 && label->Parent()->Opacity() > 0) labels.push_back(label);
        });
        return labels;
    }
    static auto Reads(const char* text) { return testing::Property(&Label::Text, text); }

    ShownBattle m_game;
};

TEST_F(UnitOverlayTest, EachChangeRisesInItsOwnType) {
    struct Case {
        double value;
        std::optional<int32_t> mask;
        const char* text;
        std::string font;
        double scale = 1;
    };
    // The sign is dropped, and the fraction is kept. A critical hit changes font and size for
    // damage only: the critical 30 is healing and keeps the healing font at scale 1.
    for (const Case& change : std::vector<Case>{{-120, ACCRUCY | CRITICAL, "120", "battle_num_crit", 1.2},
                                                {-12.5, {}, "12.5", "battle_num_norm"},
                                                {-7, ACCRUCY | PARRY, "7", "battle_num_norm"},
                                                {30, ACCRUCY | CRITICAL, "30", "battle_num_heal"},
                                                {0, 0, "闪避", "buff_down"}}) {
        Add(HP, change.value, 0, change.mask);
        m_game.Step(10);
        ASSERT_THAT(Rising(), ElementsAre(Reads(change.text)));
        EXPECT_EQ(Rising()[0]->Style(), BitmapFont("font/" + change.font + ".fnt"));
        EXPECT_EQ(Rising()[0]->ScaleX(), change.scale);
        // The label must be gone before the next case, or ElementsAre would find two.
        m_game.Step(20);
    }
    // A hit that takes nothing is no dodge and stays silent, as does the effect 99999.
    Add(HP, 0, 0, ACCRUCY);
    Add(EFFECT, 99999, rules::Cost::EFFECT_APPLIED);
    m_game.Step(10);
    EXPECT_THAT(Rising(), IsEmpty());
}

TEST_F(UnitOverlayTest, ChangesTakeTurnsAndTheDeathComesLast) {
    const auto& deaths = m_game.Record(NOTIFY_TAG::VCOMBAT_UNIT_DIE);
    // The model's health is final before the first number rises. The bar reads it at once, and the
    // death notification later carries the same -5.
    m_game.Unit(DEFENCE, 4).m_nHP = -5;
    Add(HP, -1);
    Add(HP, -2);
    Add(LIFE);
    m_game.Step(15);
    EXPECT_THAT(Rising(), ElementsAre(Reads("1")));
    Figure().Visit([](Node& node) {
        if (const auto* bar = dynamic_cast<ProgressBar*>(&node)) {
            EXPECT_EQ(bar->Percent(), 0) << "the bar is ahead of the numbers";
        }
    });
    // The second number starts while the first can still be seen, but the death waits for both.
    m_game.Step(5);
    EXPECT_EQ(Rising().size(), 2u);
    EXPECT_THAT(deaths, IsEmpty());

    m_game.Step(20);
    EXPECT_EQ(deaths.at(0).Int(1), -5);
    // A dead figure must refuse to go back to its idle loop, which would play over its death until
    // it is hidden.
    Figure().PlayRepeatAnimation();
    EXPECT_FALSE(Figure().m_sprUnit->IsRunning(VCombatUnit::REPEAT));
    m_game.Step(60);
    EXPECT_FALSE(Figure().IsVisible());
}

TEST_F(UnitOverlayTest, ALoopNeverStacksAndEndsWithoutAWord) {
    constexpr double POISON = 1151;
    // This is a reference to the live list, so each check below sees the current loops.
    const auto& loops = Figure().m_nodeLoopSFX->Children();
    for (int twice = 0; twice < 2; ++twice) {
        Add(EFFECT, POISON, rules::Cost::EFFECT_APPLIED);
        Figure().ReadySuper(true);
        m_game.Step(10);
        EXPECT_THAT(Rising(), ElementsAre(Reads("中毒")));
        // One loop for the poison and one for the ready super; the second pass repeats the word
        // but adds no loop.
        EXPECT_EQ(loops.size(), 2u);
        m_game.Step(20);
    }
    Add(EFFECT, POISON, rules::Cost::EFFECT_UNDONE);
    Figure().ReadySuper(false);
    m_game.Step(10);
    EXPECT_THAT(loops, IsEmpty());
    EXPECT_THAT(Rising(), IsEmpty());
}

}  // namespace
}  // namespace view::combat
