/*
 * Builds the pieces that the opening chains are put together from: a dialogue with a continuation,
 * the way home, and rows for prompts. The rows hold closures that run only when a step is tapped,
 * so they keep their own copies of the position, action and next name.
 */
#include "view/guide/opening_parts.h"
#include "view/mainmenu/main_menu.h"

namespace view::guide {

void PlayDialogue(int32_t dialogue, std::function<void()> then) {
    // Its end comes as the player reads its last line; a dialogue that has none to show ends within the act that
    // opened it.
    std::function<void()> read = [then = std::move(then)] {
        // Within an act, `then` stays part of it; otherwise it becomes a player's act, whose
        // openings the gate always admits.
        if (CurrentAct()) return then();
        RunAsAct(nullptr, ACT::PLAYER, then);
    };
    AddNotification(NOTIFY_TAG::SCENARIO_OPEN, dialogue, std::move(read));
}

void BackHome(message::playeractdef action, std::string_view next) {
    DispatchNotification(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
    LogAction(action);
    GuideStep::StartStep(next);
}

GuideRow SuperPrompt(std::string name, int32_t position, std::function<void()> more) {
    return {.m_name = std::move(name), .m_tap = [position, more = std::move(more)](GuideStep&) {
                AddNotification(NOTIFY_TAG::VCOMBAT_SET_STRATEGY, position);
                // `more` may be left out, and calling an empty std::function throws.
                if (more) more();
            }};
}

GuideRow LastDialogue(std::string name, message::playeractdef action, std::string next) {
    return {.m_name = std::move(name),
            .m_screen = mainmenu::VMainMenu::NAME,
            .m_overlay = OVERLAY::NONE,
            .m_tap =
                [action, next = std::move(next)](GuideStep& step) {
                    // Without this, the main menu that BackHome opens could reach this step again.
                    step.StopHearing(NOTIFY_TAG::VIEW_CHANGE);
                    PlayDialogue(3, [action, next] { BackHome(action, next); });
                },
            .m_leads = true};
}

void NextStopStep::Trigger() {
    Hear(NOTIFY_TAG::VCOMBAT_ROUND_WAIT, [this] {
        // One stop is enough: the listener goes first, then the row's tap runs straight from the
        // notification, without a touch.
        StopHearing(NOTIFY_TAG::VCOMBAT_ROUND_WAIT);
        if (m_row.m_tap) m_row.m_tap(*this);
    });
}

}  // namespace view::guide
