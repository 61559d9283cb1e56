/*
 * Gives sprites a model's animation while its sheet is still missing, then steps the game until
 * the sheet has come and looks at what each sprite shows. The fixture stops at the login screen,
 * where the model is not loaded yet, so the calls to ShowFigure start the load. Each call is tied
 * to an Owner, and what happens after the load depends on that owner still holding it.
 */
#include "view/ranger/ranger_looks.h"
#include "harness/game.h"
#include "view/core/view_manager.h"

namespace view::ranger {
namespace {

// A model whose sheet nothing has loaded by the login screen.
constexpr int32_t MODEL = 37;

struct Figures : testing::Test {
    Figures() { m_game.Wait("OnChangeServer"); }

    // The star gives every figure a picture to begin with, so a blanked figure can be told from
    // one left as it was.
    static SpritePtr Figure() { return CurScene().Add<Sprite>("view/common/star.png"); }
    // False while the animation is missing. Any frame of the move counts, so a check does not
    // depend on how far the animation has run.
    static bool Shows(const Sprite& sprite, std::string_view move) {
        const AnimationPtr animation = FindAnimation(fmt::format("{}/{}", MODEL, move));
        return animation && std::ranges::any_of(animation->frames, [&](const Animation::Frame& frame) {
                   return frame.picture == sprite.GetPicture();
               });
    }

    test::Game m_game;
};

TEST_F(Figures, AMoveNotLoadedYetBlanksTheFigureOrKeepsItAsItWasAndPlaysOnceTheSheetHasCome) {
    // The rest of the test means nothing if the sheet is already there, hence an assertion that
    // ends it.
    ASSERT_FALSE(FindAnimation(fmt::format("{}/CombatStand", MODEL)));
    const auto standing = Figure();
    const auto running = Figure();
    const auto nobody = Figure();
    const Picture earlier = running->GetPicture();
    base::Owner owner;
    const FigureLook kept{.move = "CombatMove", .scale = 4.0 / 3, .mirrored = true, .blankWhileMissing = false};
    ShowFigure(owner, *standing, MODEL);
    ShowFigure(owner, *running, MODEL, kept);
    ShowFigure(owner, *nobody, 0, kept);
    EXPECT_FALSE(standing->GetPicture());
    EXPECT_EQ(running->GetPicture(), earlier);

    m_game.Step(3);
    EXPECT_TRUE(Shows(*standing, "CombatStand"));
    // The scale of a look that names none. 8.0 / 6 and 4.0 / 3 round to the same double, so exact
    // comparison works.
    EXPECT_EQ(standing->ScaleX(), 8.0 / 6);
    EXPECT_FALSE(standing->IsFlippedX());
    EXPECT_TRUE(Shows(*running, "CombatMove"));
    EXPECT_EQ(running->ScaleX(), 4.0 / 3);
    EXPECT_TRUE(running->IsFlippedX());
    EXPECT_FALSE(nobody->GetPicture()) << "model 0 shows no figure, whatever the sprite showed before";
    EXPECT_FALSE(nobody->HasActions());
}

TEST_F(Figures, OfTwoMovesAskedForBeforeTheSheetCameOnlyTheLaterPlaysAndALoadLetGoOfPlaysNothing) {
    const auto figure = Figure();
    const auto dropped = Figure();
    base::Owner owner, leaving;
    ShowFigure(owner, *figure, MODEL, {.move = "CombatMove"});
    ShowFigure(owner, *figure, MODEL);
    ShowFigure(leaving, *dropped, MODEL);
    // Let go before the first step, while the load is still under way. The figure was blanked by
    // the call and has to stay so.
    leaving.Disown();

    // The move changes its frame twice as often as the stand: a second animation would show through.
    for (int step = 1; step <= 40; ++step) {
        m_game.Step();
        EXPECT_TRUE(Shows(*figure, "CombatStand")) << "step " << step;
    }
    EXPECT_FALSE(dropped->GetPicture());
}

}  // namespace
}  // namespace view::ranger
