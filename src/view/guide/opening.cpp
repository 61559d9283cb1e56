// Chain 1, the opening: two dialogues, the scripted battle in which the player casts two supers when told to, a third
// dialogue and the legion's name. Guide 1 is complete once the server has the name.
#include "view/guide/chains.h"
#include "view/guide/legion_step.h"
#include "view/guide/opening_parts.h"
#include "view/guide/scripted_battle.h"
#include "view/mainmenu/main_menu.h"

namespace view::guide {

using enum message::playeractdef;

// Rows are linked by name, not by their order here: 1_1, 1_7, 1_2, then, once the battle is over,
// 1_8 and 1_9. The prompts run inside 1_2, which starts them itself.
void AddOpeningSteps(StepTable& steps) {
    steps.Add({.m_name = "1_1",
               .m_screen = mainmenu::VMainMenu::NAME,
               .m_overlay = OVERLAY::NONE,
               .m_tap =
                   [](GuideStep& step) {
                       PlayDialogue(1, [&step] {
                           // Dropped before the next step starts, since 1_7 ends by opening the
                           // main menu, the screen that 1_1 waits for.
                           step.StopHearing(NOTIFY_TAG::VIEW_CHANGE);
                           LogAction(GUIDE_1_1);
                           GuideStep::StartStep("1_7");
                       });
                   },
               .m_leads = true});
    steps.Add({.m_name = "1_7", .m_overlay = OVERLAY::NONE, .m_tap = [](GuideStep&) {
                   PlayDialogue(2, [] { BackHome(GUIDE_1_7, "1_2"); });
               }});
    steps.Add<ScriptedBattleStep>(
        {.m_name = "1_2", .m_overlay = OVERLAY::NONE},
        ScriptedBattleStep::Script{.m_prompt = [](int64_t unitId, int started) -> std::optional<std::string> {
                                       // Unit 3's first stop has `started` 0 and gives 1_4; its
                                       // second has 1 and gives 1_6. From 2 on, or for another
                                       // unit, there is no prompt and OnStop answers the stop
                                       // without a super.
                                       if (unitId != PROMPTING_UNIT || started >= 2) return std::nullopt;
                                       return started == 0 ? "1_4" : "1_6";
                                   },
                                   .m_onPrompt = [](int started) { LogAction(started == 0 ? GUIDE_1_3 : GUIDE_1_5); },
                                   .m_prompts = {"1_3", "1_4", "1_5", "1_6"},
                                   .m_then = "1_8"});
    // Starts no step after its cast: 1_6 comes from the battle, at unit 3's next stop.
    steps.Add(SuperPrompt("1_4", 5));
    // Also the end of the prompts: 1_8 follows through `m_then` when the battle ends.
    steps.Add(SuperPrompt("1_6", 2, [] { LogAction(GUIDE_1_6); }));
    steps.Add(SuperPrompt("1_3", 6, [] {
        LogAction(GUIDE_1_3);
        GuideStep::StartStep("1_4");
    }));
    steps.Add<NextStopStep>({.m_name = "1_5", .m_overlay = OVERLAY::NONE, .m_tap = [](GuideStep&) {
                                 LogAction(GUIDE_1_5);
                                 GuideStep::StartStep("1_6");
                             }});
    steps.Add(LastDialogue("1_8", GUIDE_1_8, "1_9"));
    steps.Add<LegionStep>({.m_name = "1_9", .m_screen = mainmenu::VMainMenu::NAME}, 1, GUIDE_1_9);
}

}  // namespace view::guide
