/*
 * These tests put a known battle into a game and read the heads-up display back from the real
 * screen: the slot panels, the super gauge, the banner, the auto buttons and the sparks. Push
 * leaves the opening still to play, Begin runs on to the first round, and Stage abandons the
 * engine, so that the tests of deaths and gains call the playback directly. Nothing on the screen
 * moves between calls to the game's stepping and waiting methods, which is why the expectations
 * sit right behind them.
 */
#include <chrono>
#include <thread>

#include "platform/graphics/raster_cache.h"
#include "shown_battle.h"

namespace view::combat {
namespace {

class HeadsUpTest : public testing::Test {
protected:
    HeadsUpTest() { m_game.HoldRequests(); }

    // Attackers stand in slots 2 and 5, so slot 1 has an empty panel. The lone defender also
    // stands in slot 2, which lets a test tell the two sides apart under the same slot number.
    static rules::CombatStart Start(uint16_t gauge, rules::PLAY_TYPE type = rules::PLAY_TYPE::MANUAL_PLAY) {
        auto start = ShownBattle::Between({{2, 107}, {5, 101}}, {{2, 531}}, 20);
        start.m_fieldPolicy.m_nAtkInitSuper = gauge;
        start.m_fieldPolicy.m_nPlayType = type;
        return start;
    }

    // What the slot's panel shows, in words.
    std::string Panel(int slot) {
        // The way leads from the button up two parents to the slot's node, and from there to child
        // 2, which holds the state pictures.
        const auto button = m_game.View().m_UILayer->Member<MenuItem>(fmt::format("m_btnSuper{}", slot));
        const NodePtr head = button->Parent()->Parent()->ChildByTag(2);
        std::string shown = button->IsEnabled() ? "tap " : "";
        // The tags run from 2 for the glow to 6 for the badge, in the order of the words. Each
        // word ends in a space, and so does every expected text that is not empty.
        for (int tag = 2; const char* part : {"glow ", "fire ", "dead ", "cold ", "badge "}) {
            if (head->ChildByTag(tag++)->IsVisible()) shown += part;
        }
        return shown;
    }

    int64_t Sparks() {
        return std::ranges::count_if(m_game.View().m_UILayer->Children(),
                                     [](auto& node) { return node->Name() == "spark"; });
    }

    ShownBattle m_game;
};

TEST_F(HeadsUpTest, ATapCastsASuperOnceTheOpeningIsOver) {
    m_game.Push(Start(100));
    // Still within the opening: neither the cast nor the auto button may be found yet.
    m_game.Step(30);
    EXPECT_FALSE(m_game.Find("OnCastSuper"));
    EXPECT_FALSE(m_game.Find("OnAutoCombat"));
    m_game.Wait("OnCastSuper");
    EXPECT_EQ(m_game.TextOf("m_labelRoundNum"), "1");
    EXPECT_EQ(Panel(2), "tap glow badge ");
    EXPECT_EQ(Panel(1), "");

    // The cast brings the gauge from 100 to 0, so slot 2 loses its tap and its glow although only
    // slot 5 was touched. Slot 5 burns until its banner comes in and is cold from then on.
    m_game.Tap("m_btnSuper5");
    EXPECT_EQ(Panel(5), "fire badge ");
    EXPECT_EQ(Panel(2), "badge ");
    EXPECT_EQ(m_game.TextOf("m_labelSuperNum"), "0");
    m_game.WaitUntil([&] { return m_game.Shows("七进七出"); }, "the banner");
    EXPECT_EQ(Panel(5), "cold ");
}

// The name is painted while the super waits its turn, so that the frame in which the banner comes in does not paint it.
TEST_F(HeadsUpTest, ASupersNameIsPaintedBeforeItsBannerShowsIt) {
    m_game.Push(Start(100));
    m_game.Wait("OnCastSuper");
    auto& engine = platform::Engine::Current();
    const auto label = m_game.View().m_UILayer->Member<Label>("m_labelSkill");
    m_game.Tap("m_btnSuper5");
    m_game.WaitUntil(
        [&] {
            engine.Render();
            // As much time as the painting threads have between two of the game's frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            return m_game.Shows("七进七出");
        },
        "the banner");
    EXPECT_EQ(label->Text(), "七进七出");
    EXPECT_TRUE(engine.Rasters().IsPainted(label->Foresee("七进七出").texture));
}

// The ribbon slides in over the whole width in a few frames: it is painted with the opening, once for every super.
TEST_F(HeadsUpTest, TheBannersOwnPicturesArePaintedBeforeTheFirstSuper) {
    m_game.Push(Start(100));
    auto& engine = platform::Engine::Current();
    m_game.WaitUntil(
        [&] {
            engine.Render();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            return m_game.Find("OnCastSuper") != nullptr;
        },
        "the end of the opening");
    const auto banner = m_game.View().m_UILayer->Member<Node>("m_nodeSuperSFX");
    const auto bust = m_game.View().m_UILayer->Member<Sprite>("m_sprHead");
    std::vector<platform::TexturePtr> pictures;
    banner->Visit([&](Node& node) {
        const auto* sprite = dynamic_cast<Sprite*>(&node);
        // The bust is left out of the check. A sprite may have no picture, so that is asked before
        // its texture is read.
        if (!sprite || sprite == &*bust || !sprite->GetPicture()) return;
        const platform::TexturePtr& texture = sprite->GetPicture().texture;
        // A texture without tiles is checked itself; one with tiles is replaced by them, as each
        // tile has a texture of its own.
        if (texture->Tiles().empty()) pictures.push_back(texture);
        for (const auto& tile : texture->Tiles()) pictures.push_back(tile.texture);
    });
    // The ribbon in its tiles, its streaks and the caster's glow.
    EXPECT_GE(pictures.size(), 3U);
    for (const platform::TexturePtr& picture : pictures) EXPECT_TRUE(engine.Rasters().IsPainted(picture));
}

TEST_F(HeadsUpTest, TheAutoChoiceOutlastsTheBattleAndAReplayLocksIt) {
    m_game.Begin(Start(300));
    m_game.Tap("m_btnStartAuto");
    EXPECT_TRUE(m_game.Field().m_bAutoCombat);
    m_game.Player().UpdateHeadPanel();
    EXPECT_EQ(Panel(2), "badge ");

    m_game.Begin(Start(300));
    // The cancel button is there from the start of the second battle, as the choice was carried
    // over from the first.
    m_game.Tap("m_btnCancelAuto");
    EXPECT_FALSE(m_game.Field().m_bAutoCombat);
    EXPECT_TRUE(m_game.Find("m_btnStartAuto"));

    m_game.Begin(Start(300, rules::PLAY_TYPE::PLAY_RECORD));
    // Automatic play was switched off just above, so this text comes from the play type and not
    // from the kept choice.
    m_game.Expect("自动中");
    EXPECT_FALSE(m_game.Find("OnAutoCombat"));
    EXPECT_FALSE(m_game.Find("OnCastSuper"));
}

TEST_F(HeadsUpTest, OnlyAnAttackersDeathGreysItsPanelAndForGood) {
    m_game.Stage(Start(100));
    m_game.Player().OnUnitDie(m_game.Unit(DEFENCE, 2));
    EXPECT_EQ(Panel(2), "tap glow badge ");
    // The engine is abandoned, so the test has to take the health away itself before it reports
    // the death.
    m_game.Unit(ATTACK, 2).m_nHP = 0;
    m_game.Player().OnUnitDie(m_game.Unit(ATTACK, 2));
    // The gauge still holds 100, which would give a living unit its tap and glow; a fresh update
    // must not bring them back.
    m_game.Player().UpdateHeadPanel();
    EXPECT_EQ(Panel(2), "dead ");
}

TEST_F(HeadsUpTest, AGainSendsASparkAFrameAndTakesNoDrawFromTheBattle) {
    m_game.Stage(Start(0));
    // The sparks must leave the battle's random sequence as it was, so the count of draws is
    // compared at the end.
    const int64_t draws = GetRandom().Draws();
    m_game.Field().Team(ATTACK).m_nSuper = 9.9;
    m_game.Player().PlaySuperAdd(0x20, 9.9);
    EXPECT_EQ(m_game.TextOf("m_labelSuperNum"), "9");
    m_game.Step(2);
    EXPECT_EQ(Sparks(), 0);

    // The numbers fit one spark for each whole 10 points: 9.9 gave none, and 80 would give 8. Two
    // frames send 2 of them, then the gain of 30 takes over and adds its 3, which makes 5.
    m_game.Player().PlaySuperAdd(0x20, 80);
    m_game.Step(2);
    m_game.Player().PlaySuperAdd(0x50, 30);
    m_game.Step(6);
    EXPECT_EQ(Sparks(), 5) << "the second gain cuts the first short";
    m_game.Step(135);
    EXPECT_EQ(Sparks(), 0);
    EXPECT_EQ(GetRandom().Draws(), draws);
}

}  // namespace
}  // namespace view::combat
