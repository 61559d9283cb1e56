// Whole battles: how they open, and that they reach their end whatever is missing.
#include <regex>

#include "message/chapter.h"
#include "model/chapter/chapter_manager.h"
#include "model/combat/pregen_combat.h"
#include "platform/graphics/raster_cache.h"
#include "shown_battle.h"
#include "support/poll.h"
#include "support/temp_pack.h"

namespace view::combat {
namespace {

namespace fs = std::filesystem;
using message::MsgDoCombatEnd;

// Melee, an archer and a healer, with supers on both sides from the first action on.
rules::CombatStart Skirmish() {
    // Besides building the start this switches on auto combat in the model, so that the battle
    // waits for no choice. It needs a running game to hold that model.
    auto start = ShownBattle::Between({{4, 101}, {1, 107}, {2, 105}}, {{5, 531}, {2, 534}});
    start.m_fieldPolicy.m_nAtkInitSuper = 300;
    start.m_fieldPolicy.m_nDefInitSuper = 100;
    FindModel<CombatManager>().m_bAutoCombat = true;
    return start;
}

TEST(CombatScreen, AnAreaSkillShowsItsEffectAtOneSlot) {
    using enum rules::APPLY_RANGE;
    // Slots 1 to 3 are one rank and 4 to 6 the other. A column skill aimed at 1 or 4 shows at 4, a
    // row skill at the middle of the target's rank, 2 or 5, and one for all at 2. The empty braces
    // fill the array with zeros, so RANDOM_3 is expected to give 0, which is no slot.
    const std::map<rules::APPLY_RANGE, std::array<int32_t, 6>> slots{
        {COLUMN, {4, 5, 6, 4, 5, 6}}, {ROW, {2, 2, 2, 5, 5, 5}}, {ALL, {2, 2, 2, 2, 2, 2}}, {RANDOM_3, {}}};
    for (const auto& [range, byTarget] : slots) {
        for (int32_t target = 1; target <= 6; ++target)
            EXPECT_EQ(VCombat::GetEffectPos(range, target), byTarget[target - 1]);
    }
}

TEST(CombatScreen, AFullBattleLeavesEveryoneAtHomeAndNothingBehind) {
    ShownBattle game;
    game.HoldRequests();
    const auto& deaths = game.Record(NOTIFY_TAG::VCOMBAT_UNIT_DIE);
    FindModel<CombatManager>().m_bAutoCombat = true;
    game.Begin(game.Between({{1, 106}, {2, 105}, {3, 107}, {4, 101}, {5, 103}, {6, 102}},
                            {{1, 117}, {2, 121}, {3, 119}, {4, 116}, {5, 110}, {6, 122}}));
    EXPECT_EQ(GetAudio().Music(), "music/battle.wav");
    game.PlayToTheEnd();
    // Time for the last effects and moves to finish before the leftovers are counted.
    game.Step(150);

    size_t dead = 0;
    for (const auto& [id, figure] : game.View().m_tUnitMap) {
        const rules::CombatUnit& unit = figure->m_tInfo;
        dead += !unit.Alive();
        EXPECT_EQ(figure->IsVisible(), unit.Alive());
        EXPECT_EQ(figure->Position(), UnitPos(game.Field(), unit.GetPosWithTeam()));
        // Within a rank the first slot lies on top: slots 1, 2 and 3 give 3, 2 and 1, and slot 4
        // starts again at 3.
        EXPECT_EQ(figure->Z(), 3 - (unit.m_nPos - 1) % 3);
        EXPECT_EQ(figure->Opacity(), 255);
        // The figure, its effect, its looping effect, its cost, and the pictures that it keeps ready for its turns.
        EXPECT_EQ(figure->Children().size(), 5u);
    }
    // One notification for each of the dead, neither missing nor repeated.
    EXPECT_EQ(deaths.size(), dead);
    // The twelve figures and one more child, so an effect left on the field would show in the
    // count.
    EXPECT_EQ(game.View().m_nodeField->Children().size(), 13u);
    EXPECT_EQ(game.View().m_nodeBase->Children().size(), 2u);
}

// Each figure starts its stand loop in the frame in which its last sheet arrives, and shows it from the next one on.
TEST(CombatScreen, AFigureStandsFromTheFrameItsLastSheetLoads) {
    ShownBattle game;
    game.HoldRequests();
    game.Push(Skirmish());
    game.WaitFor("VCombat");
    std::set<int64_t> loaded;
    game.WaitUntil(
        [&] {
            for (const auto& [id, figure] : game.View().m_tUnitMap) {
                EXPECT_EQ(figure->m_sprUnit->HasActions(), figure->m_bLoadComp) << "unit " << id;
                // Asked before the figure is entered below, so the picture is first demanded in
                // the check after the one that saw it loaded.
                if (loaded.contains(id)) {
                    EXPECT_TRUE(figure->m_sprUnit->HasPicture()) << "unit " << id;
                }
                if (figure->m_bLoadComp) loaded.insert(id);
            }
            return game.Field().m_nRound > 0;
        },
        "the first round");
    // The wait ends with the first round, so this also says that no round begins before each
    // figure has its sheets.
    EXPECT_EQ(loaded.size(), game.View().m_tUnitMap.size());
}

// Where frames are drawn, each figure's first stand picture is painted from the moment the battle starts, with no
// frame of its screen drawn: the frame in which twelve loops start would otherwise paint twelve pictures.
TEST(CombatScreen, WhileFramesAreDrawnTheFiguresFirstPicturesArePaintedFromTheBattlesStart) {
    ShownBattle game;
    game.HoldRequests();
    auto& engine = platform::Engine::Current();
    // The one call to Render comes before the battle, so a picture found painted later was not
    // painted by drawing the screen.
    engine.Render();
    game.Push(Skirmish());
    int figures = 0;
    for (const rules::CombatTeam* team : game.Field().Teams()) {
        for (const auto& [slot, unit] : team->m_tUnitMap) {
            const auto stand = FindAnimation(fmt::format("{}/CombatStand", unit.m_unitTmpl->m_nModelID));
            ASSERT_TRUE(stand) << "unit " << unit.m_nID;
            // Polled, because the painting need not be finished when the start has been handled.
            EXPECT_TRUE(test::PollUntil([&] {
                return engine.Rasters().IsPainted(stand->frames.front().picture.texture);
            })) << "unit "
                << unit.m_nID;
            ++figures;
        }
    }
    // Three attackers and two defenders. Without the count, empty teams would pass the loops
    // unnoticed.
    EXPECT_EQ(figures, 5);
}

TEST(CombatScreen, ABattleWaitsForItsOwnScreen) {
    ShownBattle game(test::VETERAN);
    game.Login();
    game.HoldRequests();
    game.Open(NOTIFY_TAG::VCOMBAT_OPEN);
    EXPECT_NE(game.Screen(), "VCombat") << "there is no battle to show";

    // Another screen opens first, and a second start overtakes the first within one frame.
    AddNotification(NOTIFY_TAG::LINEUP_MAINVIEW_OPEN);
    // Handed over directly, with no frame in between, so this start is still waiting for its
    // screen when the next one arrives.
    MessageDelegate::Instance().OnReceiveMsg(message::Encode(message::MsgAckStartCombat{.m_start = Skirmish()}));
    game.Begin(Skirmish());
    game.Open(NOTIFY_TAG::VCOMBAT_OPEN);
    game.PlayToTheEnd();
    // Two starts and a repeated request to open still make a single battle with a single report.
    EXPECT_EQ(game.Sent<MsgDoCombatEnd>().size(), 1u);
}

TEST(CombatScreen, ABattleEndsWithItsScreenAtAnyMoment) {
    ShownBattle game(test::VETERAN);
    game.Login();
    game.HoldRequests();
    // Twenty battles, cut off after 0, 17, 34 and so on up to 323 frames. As 17 is odd, the parity
    // alternates: after an even number another screen takes over, after an odd one the next battle
    // replaces the running one.
    for (int frames = 0; frames < 330; frames += 17) {
        game.Push(Skirmish());
        game.Step(frames);
        if (frames % 2 == 0) game.Open(NOTIFY_TAG::LINEUP_MAINVIEW_OPEN);
    }
    game.Open(NOTIFY_TAG::LINEUP_MAINVIEW_OPEN);
    // Long enough for an abandoned battle that was still running to reach its end and report it.
    game.Step(1200);
    EXPECT_TRUE(game.Sent<MsgDoCombatEnd>().empty());
}

TEST(CombatScreen, TheTutorialsBattleWaitsForEachAnswerAndShowsNoAutoButton) {
    ShownBattle game;
    const auto& stops = game.Record(NOTIFY_TAG::VCOMBAT_ROUND_WAIT);
    bool over = false;
    PreGenCombat::PlayCombat(1, [&] { over = true; });
    // Without an answer the battle must stand still at its first stop, however long it takes.
    game.Step(600);
    EXPECT_EQ(stops.size(), 1u);
    EXPECT_FALSE(game.Find("OnAutoCombat"));
    game.Open(NOTIFY_TAG::VCOMBAT_SET_STRATEGY, {5});
    game.WaitUntil([&] { return game.Shows("青龙偃月"); }, "the banner");
    game.WaitUntil(
        [&] {
            // Sent again at each check, so that every later stop finds an answer until the
            // callback reports the end.
            AddNotification(NOTIFY_TAG::VCOMBAT_SET_STRATEGY, 0);
            return over;
        },
        "the end");
}

// Takes what matches the pattern out of every XML file below the folder.
void Strike(const test::TempPack& pack, const fs::path& folder, const std::string& pattern) {
    // The names are gathered first, because the files are removed and written again below, which
    // must not happen while the folder is being walked.
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(pack.Path() / folder)) {
        if (entry.path().extension() == ".xml") files.push_back(entry.path());
    }
    for (const fs::path& file : files) {
        // A dot does not match a line break here, so a pattern that ends in .* takes the rest of
        // its line and no more.
        const std::string text = std::regex_replace(*base::ReadFile(file), std::regex(pattern), "");
        // Removed first, so that the text goes into a new file of the temporary pack and not into
        // the linked one.
        fs::remove(file);
        base::WriteFileAtomically(file, text);
    }
}

TEST(CombatScreen, ABattleIsPlayedToItsEndWhateverThePackLacks) {
    using Damage = std::function<void(const test::TempPack&)>;
    // Each entry takes away something the playback would wait for or look up: pictures, the frame
    // that marks a hit, the ids of effects, or the timelines with their calls.
    const std::map<std::string, Damage> damages{
        {"all battle art",
         [](const auto& pack) {
             for (const char* folder : {"animations", "effect", "font", "view/combat", "view/vcombat", "view/head"})
                 fs::remove_all(pack.Path() / folder);
         }},
        {"hit frames",
         [](const auto& pack) {
             Strike(pack, "animations/1", R"(hitIndex="1")");
             Strike(pack, "effect/skill", R"(hitEffect="true")");
         }},
        {"effect ids and battlefields",
         [](const auto& pack) { Strike(pack, "config", R"(effectid="\d+"|<fieldtmpl.*)"); }},
        {"timelines", [](const auto& pack) { Strike(pack, "ccb/combat", R"(</?timeline.*|<track.*|<call.*)"); }},
    };
    for (const auto& [lacking, damage] : damages) {
        SCOPED_TRACE(lacking);
        // A fresh pack for each kind of damage, and damaged before the game starts, so that
        // nothing is read from it whole.
        test::TempPack pack;
        pack.LinkDefaultPack();
        damage(pack);
        ShownBattle game(launch::Options{.m_content = pack.Path()});
        game.AllowMissingContent();
        game.HoldRequests();
        game.Push(Skirmish());
        game.PlayToTheEnd();
        // The outcome comes from the rules, so it must be the same whatever could not be shown.
        EXPECT_EQ(game.Field().Record().m_nResult, rules::RESULT_TYPE::WIN);
    }
}

// The figures' sheets are read twice, as the battle starts and as each figure loads, and a broken one is told of once.
TEST(CombatScreen, ABrokenFigureSheetIsReportedOnce) {
    test::TempPack pack;
    pack.LinkDefaultPack();
    for (const auto& entry : fs::recursive_directory_iterator(pack.Path() / "animations")) {
        if (entry.path().filename() != "animation.xml") continue;
        fs::remove(entry.path());
        // The text breaks off inside a tag, so the file is found but cannot be parsed.
        base::WriteFileAtomically(entry.path(), "<sheet><animation");
    }
    ShownBattle game(launch::Options{.m_content = pack.Path()});
    game.AllowMissingContent();
    game.KeepScriptErrors();
    game.HoldRequests();
    game.Push(Skirmish());
    game.Step(30);
    const std::vector<std::string>& errors = game.ScriptErrors();
    // Guards the next check, which would also hold if nothing had been reported.
    EXPECT_FALSE(errors.empty());
    // A set drops repeats, so the sizes agree only if no message came twice.
    EXPECT_EQ(std::set(errors.begin(), errors.end()).size(), errors.size()) << errors.front();
}

TEST(CombatScreen, AUnitWithoutATemplateFightsUnseen) {
    ShownBattle game;
    game.HoldRequests();
    auto start = Skirmish();
    // An id that no template has, given to both sides, so no figure has a model to draw.
    for (rules::UnitInfo& unit : start.m_tUnitRecords) unit.m_nTemplateID = 99999;
    game.Push(start);
    game.PlayToTheEnd();
    EXPECT_EQ(game.Field().Record().m_nResult, rules::RESULT_TYPE::WIN);
}

TEST(CombatScreen, AReportLostWithTheConnectionIsPaidAfterReconnecting) {
    ShownBattle game;
    game.Login();
    const auto& results = game.Record(NOTIFY_TAG::VCOMBATRESULT_OPEN);
    // Requests are not held here, so the challenge is answered and the battle belongs to a stage
    // that pays rewards.
    SendMsg(message::MsgDoChapterChlg{{}, rules::MakeStageTag(rules::CITY_TYPE::NORMAL, 1, 1)});
    game.WaitFor("VCombat");
    game.Step(150);
    // Cut in the middle of the battle, which plays on without the connection. Its report then
    // finds no way out, and no result may open before the reconnection.
    game.Cut();
    game.PlayToTheEnd();
    game.Step(120);
    EXPECT_TRUE(results.empty());

    game.Tap("m_btnReconnect");
    game.WaitUntil([&] { return !results.empty(); }, "the result");
    EXPECT_FALSE(game.Field().Record().m_tRewards.empty());
    // The wait for the answer must be over as well, or the screen would stay blocked behind the
    // result.
    EXPECT_FALSE(game.IsWaiting());
}

}  // namespace
}  // namespace view::combat
