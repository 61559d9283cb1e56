// Chain 101: the second half of the opening again (dialogue 2, the scripted battle, dialogue 3, the legion's name),
// and the hint at the start of the player's own battles up to level 5. Either head completes guide 101.
#include "view/guide/battle_hint.h"
#include "view/guide/chains.h"
#include "view/guide/legion_step.h"
#include "view/guide/opening_parts.h"
#include "view/guide/scripted_battle.h"
#include "view/mainmenu/main_menu.h"

namespace view::guide {

using enum message::playeractdef;

// The chain runs from 101_9 through 101_2 and its prompts to 101_7 and 101_8. Unlike the opening,
// the battle starts only the first prompt; from there each prompt starts the next. No row here
// starts 101_1, the other head.
void AddReplaySteps(StepTable& steps) {
    steps.Add({.m_name = "101_9", .m_overlay = OVERLAY::NONE, .m_tap = [](GuideStep&) {
                   PlayDialogue(2, [] { BackHome(GUIDE_101_9, "101_2"); });
               }});
    steps.Add<ScriptedBattleStep>(
        {.m_name = "101_2", .m_overlay = OVERLAY::NONE},
        ScriptedBattleStep::Script{.m_prompt = [](int64_t, int started) -> std::optional<std::string> {
                                       // Whatever the unit, the first stop gives 101_3. OnStop
                                       // then raises the count to 1, so later stops get no prompt
                                       // from here.
                                       if (started > 0) return std::nullopt;
                                       return "101_3";
                                   },
                                   .m_onPrompt = [](int) { LogAction(GUIDE_101_2); },
                                   .m_prompts = {"101_3", "101_4", "101_5", "101_6"},
                                   .m_then = "101_7"});
    steps.Add(SuperPrompt("101_3", 6, [] {
        LogAction(GUIDE_101_3);
        // The battle's script has nothing more to give, so the next prompt has to be started here.
        GuideStep::StartStep("101_4");
    }));
    steps.Add(SuperPrompt("101_4", 5, [] {
        // Added after SuperPrompt has already sent position 5, so the cast is asked for ahead of
        // the next round.
        AddNotification(NOTIFY_TAG::VCOMBAT_NEXT_ROUND);
        LogAction(GUIDE_101_4);
        GuideStep::StartStep("101_5");
    }));
    // Its name is among the battle's `m_prompts`, so while it waits OnStop leaves the stop alone,
    // and 101_6 can answer it.
    steps.Add<NextStopStep>({.m_name = "101_5", .m_overlay = OVERLAY::NONE, .m_tap = [](GuideStep&) {
                                 LogAction(GUIDE_101_5);
                                 GuideStep::StartStep("101_6");
                             }});
    // Starts no further step: the end of the battle leads to 101_7.
    steps.Add(SuperPrompt("101_6", 3, [] {
        AddNotification(NOTIFY_TAG::VCOMBAT_NEXT_ROUND);
        LogAction(GUIDE_101_6);
    }));
    steps.Add(LastDialogue("101_7", GUIDE_101_7, "101_8"));
    steps.Add<LegionStep>({.m_name = "101_8", .m_screen = mainmenu::VMainMenu::NAME}, 101, GUIDE_101_8);
    steps.Add<BattleHintStep>({.m_name = "101_1"});
}

}  // namespace view::guide
