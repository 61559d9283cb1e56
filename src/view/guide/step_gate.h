// What a guide step does comes in one of two ways: as the player's act (a tap on what it shows, or the end of a
// dialogue that the player read), or by itself (as it starts, as it hears what it waits for, as its timeline or its
// battle calls it). The step framework runs each of those as an act of the step's, which the bus carries to whatever
// the act raises and to all that follows from it; every screen that then opens under an act by itself passes one gate,
// however the step asked for it, and one that opens under the player's act does not.
//
// The gate lets an act by itself open screens (as many as it asks for) only when:
// - the screen shown as it began was not brought by another act by itself;
// - no other act by itself has opened a screen from that arrival;
// - no other step waits for that screen.
// So between two screens that steps open by themselves there is always one that they did not bring, the player's or
// the server's, and no set of steps can send the player to and fro, however they were started.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/notify_dispatch.h"
#include "view/core/view_manager.h"

namespace view::guide {

class GuideStep;

enum class ACT { PLAYER, BY_ITSELF };

class StepAct : public common::Cause {
public:
    StepAct(const GuideStep* step, ACT kind, bool led);

    ACT Kind() const { return m_kind; }
    // Whether it has opened a screen by itself, or been let to.
    bool HasLed() const { return m_kind == ACT::BY_ITSELF && m_admitted.value_or(false); }
    // Asked at its first screen; the answer holds for the rest of the act.
    bool MayOpen();

private:
    const GuideStep* m_step;
    ACT m_kind;
    bool m_led;
    uint64_t m_arrival;
    std::string m_screen;
    std::optional<bool> m_admitted;
};

// Runs `work` as a new act of the step's (of none, for the end of a dialogue).
void RunAsAct(const GuideStep* step, ACT kind, const std::function<void()>& work);
// The same, but within the act under way when there is one: a step started by another goes on with its act.
void RunWithinAct(const GuideStep* step, const std::function<void()>& work);
// The act under way, if any.
StepAct* CurrentAct();

// Puts the gate before every opening of a screen; start-up calls it once the screens are bound.
void GuardOpenings(ViewManager& views);

}  // namespace view::guide
