// The steps of an action, one at a time, with the test in the engine's place.
#include "shown_battle.h"

namespace view::combat {
namespace {

using Step = bool (rules::CombatPlayback::*)(const rules::CombatUnit&, base::ResumeToken);
using rules::CombatPlayback;
using namespace rules::TARGET_TYPE;

// Stages a battle without letting it play, so that a test can call one step of the playback
// through a member pointer. A step that needs time returns true and resumes its token later. One
// that has nothing to wait for returns false and leaves the token alone.
class CombatPlayerTest : public testing::Test {
protected:
    // Each pair is a slot and a template. The attackers stand in slots 4, 1 and 2, the defenders
    // in 4, 6 and 1.
    CombatPlayerTest() { m_game.Stage(m_game.Between({{4, 102}, {1, 107}, {2, 105}}, {{4, 531}, {6, 532}, {1, 533}})); }

    // Fills in by hand what the playback reads from a unit: its skill and its targets. The list
    // must not be empty.
    static rules::CombatUnit& Aim(rules::CombatUnit& unit, bool super, rules::UnitList targets) {
        unit.m_activeKungfu = super ? unit.GetSuperTrick() : unit.GetPlainKungfu();
        // Has to come before the move on the next line, which empties the list.
        unit.m_Enemy = targets.front();
        unit.m_tEnemys = std::move(targets);
        return unit;
    }

    base::Pause Start(Step step, const rules::CombatUnit& unit) {
        base::Pause pause;
        EXPECT_TRUE((m_game.Player().*step)(unit, pause.Token()));
        return pause;
    }

    // Counts from the call and not from the start of the step, so a caller that has stepped in
    // between must add those frames itself.
    int FramesUntil(const base::Pause& pause) {
        const uint64_t first = Engine::Current().Frame();
        m_game.WaitUntil([&] { return pause.await_ready(); }, "the resumption");
        return static_cast<int>(Engine::Current().Frame() - first);
    }
    int Frames(Step step, const rules::CombatUnit& unit) { return FramesUntil(Start(step, unit)); }

    Point Home(rules::TEAM_TYPE team, int32_t slot) {
        // The slot is packed above the team: slot 6 gives 0x60 plus the team's number.
        return UnitPos(m_game.Field(), slot << 4 | static_cast<int>(team));
    }

    ShownBattle m_game;
};

TEST_F(CombatPlayerTest, AMeleeFighterWalksOnceAndReturnsMirrored) {
    auto& unit = Aim(m_game.Unit(ATTACK, 4), false, {&m_game.Unit(DEFENCE, 6)});
    const VCombatUnit& figure = m_game.Figure(ATTACK, 4);
    const int first = Frames(&CombatPlayback::PlayAttack, unit);
    // An attacker stops 100 to the left of its target, and a defender, further down, 100 to the
    // right.
    EXPECT_EQ(figure.Position(), Home(DEFENCE, 6) - (Point{100, 0}));
    EXPECT_EQ(figure.Z(), 1);
    EXPECT_EQ(GetAudio().LastEffect(), "sound/swing.wav");
    m_game.Step(30);
    // The fighter is still in front of its target, so the second attack saves the walk of 10
    // frames.
    EXPECT_EQ(Frames(&CombatPlayback::PlayAttack, unit), first - 10);

    const base::Pause back = Start(&CombatPlayback::RestorePosition, unit);
    // Mirrored on the way home, and turned back once it is there.
    EXPECT_EQ(figure.ScaleX(), -1);
    EXPECT_EQ(FramesUntil(back), 10);
    EXPECT_EQ(figure.ScaleX(), 1);

    Frames(&CombatPlayback::PlayAttack, Aim(m_game.Unit(DEFENCE, 6), false, {&m_game.Unit(ATTACK, 1)}));
    EXPECT_EQ(m_game.Figure(DEFENCE, 6).Position(), Home(ATTACK, 1) + (Point{100, 0}));
}

TEST_F(CombatPlayerTest, AnArcherStaysAndTheActionGoesOnWhileTheEffectStillPlays) {
    auto& unit = Aim(m_game.Unit(ATTACK, 1), false, {&m_game.Unit(DEFENCE, 4)});
    Frames(&CombatPlayback::PlayAttack, unit);
    EXPECT_EQ(m_game.Figure(ATTACK, 1).Position(), Home(ATTACK, 1));
    // The step has already resumed, yet the effect is still the target's last child.
    EXPECT_EQ(m_game.Figure(DEFENCE, 4).Children().back()->ScaleX(), 2.4);
    // The archer has no way to go, but the step takes the same 10 frames as a walk home.
    EXPECT_EQ(Frames(&CombatPlayback::RestorePosition, unit), 10);
}

TEST_F(CombatPlayerTest, ASuperDimsTheBystandersAndStrikesAfterItsBanner) {
    auto& unit = Aim(m_game.Unit(ATTACK, 4), true, {&m_game.Unit(DEFENCE, 4), &m_game.Unit(DEFENCE, 6)});
    const base::Pause hit = Start(&CombatPlayback::PlayAttack, unit);
    // Far enough for the banner to stand and the strike to be still ahead. The caster has not left
    // its slot, caster and target keep their full opacity, and the defender in slot 1, who is not
    // aimed at, is dimmed.
    m_game.Step(30);
    m_game.Expect("青龙偃月");
    EXPECT_EQ(m_game.Figure(ATTACK, 4).Position(), Home(ATTACK, 4));
    EXPECT_EQ(m_game.Figure(ATTACK, 4).Opacity(), 255);
    EXPECT_EQ(m_game.Figure(DEFENCE, 6).Opacity(), 255);
    EXPECT_EQ(m_game.Figure(DEFENCE, 1).Opacity(), 50);

    FramesUntil(hit);
    m_game.ExpectNot("青龙偃月");
    const Node& field = *m_game.View().m_nodeField;
    EXPECT_NE(field.Position(), Point()) << "the field shakes";
    // The shared effect stands on slot 5, between the targets in 4 and 6, and not on either of
    // them.
    EXPECT_EQ(field.ChildByTag(rules::COMBAT_TAG::FULL_SFX)->Position(), Home(DEFENCE, 5));
    // Long enough for the shake to end and the bystanders to come back.
    m_game.Step(45);
    EXPECT_EQ(field.Position(), Point());
    EXPECT_EQ(m_game.Figure(DEFENCE, 1).Opacity(), 255);
}

TEST_F(CombatPlayerTest, TheMaskChoosesTheReaction) {
    rules::CombatUnit& target = m_game.Unit(DEFENCE, 4);
    auto& unit = Aim(m_game.Unit(ATTACK, 4), false, {&target});
    // A dodge is silent, so the sound before it is still the last.
    const std::vector<std::tuple<int32_t, std::string, bool>> cases{
        {ACCRUCY, "sound/hit.wav", true},
        {ACCRUCY | CRITICAL, "sound/critical.wav", true},
        {ACCRUCY | CRITICAL | PARRY, "sound/parry.wav", false},
        {DODGE | CRITICAL, "sound/parry.wav", false}};
    const Sprite& picture = *m_game.Figure(DEFENCE, 4).m_sprUnit;
    for (const auto& [mask, sound, reddens] : cases) {
        target.m_nFightMask = mask;
        const base::Pause done = Start(&CombatPlayback::PlayHit, unit);
        // Three frames in, the reaction is at work, so its tint or fading can be seen before it
        // ends.
        m_game.Step(3);
        EXPECT_EQ(picture.Tint() != kWhite, reddens) << mask;
        EXPECT_EQ(picture.Opacity() < 255, (mask & DODGE) != 0) << mask;
        FramesUntil(done);
        EXPECT_EQ(GetAudio().LastEffect(), sound) << mask;
        // The stand loop has to be running again, or the next case would start from a figure at
        // rest.
        EXPECT_TRUE(picture.IsRunning(VCombatUnit::REPEAT));
    }
}

TEST_F(CombatPlayerTest, ASecondHitWaitsAsLongButLeavesTheRunningReactionAlone) {
    rules::CombatUnit& target = m_game.Unit(DEFENCE, 4);
    target.m_nFightMask = ACCRUCY;
    auto& unit = Aim(m_game.Unit(ATTACK, 4), false, {&target});
    const int alone = Frames(&CombatPlayback::PlayHit, unit);
    Start(&CombatPlayback::PlayHit, unit);
    // Leaves two frames of the first reaction. Three frames into the second hit the first is over,
    // and a reaction started anew would show its red by then, as the mask test does at the same
    // point. The figure is white, so none was started, while the second wait still lasts its full
    // length.
    m_game.Step(alone - 2);
    const base::Pause second = Start(&CombatPlayback::PlayHit, Aim(m_game.Unit(ATTACK, 1), false, {&target}));
    m_game.Step(3);
    EXPECT_EQ(m_game.Figure(DEFENCE, 4).m_sprUnit->Tint(), kWhite);
    EXPECT_EQ(FramesUntil(second) + 3, alone);
}

TEST_F(CombatPlayerTest, TheHealedDoNotReactAndNoTargetMeansNoWait) {
    auto& healer = Aim(m_game.Unit(ATTACK, 2), true, {&m_game.Unit(ATTACK, 4), &m_game.Unit(ATTACK, 2)});
    // A single frame, in contrast to the reaction of a unit that is hit.
    EXPECT_EQ(Frames(&CombatPlayback::PlayHit, healer), 1);
    healer.m_tEnemys.clear();
    // An empty token is enough here, since a step that returns false never resumes it.
    EXPECT_FALSE(m_game.Player().PlayHit(healer, {}));
}

}  // namespace
}  // namespace view::combat
