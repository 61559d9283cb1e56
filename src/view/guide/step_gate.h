// What a guide step does comes in one of two ways: as the player's act (a tap on a mask of its, or the end of a
// dialogue that it opened, once the player has read the last line), or by itself (as it starts, as it hears what it
// waits for, as its timeline or its battle calls it). The step framework runs each of those as an act, which the bus
// carries to whatever the act raises and to all that follows from it; every screen that then opens under an act by
// itself passes one gate, however the step asked for it, and one that opens under the player's act does not.
//
// The gate lets an act by itself open screens (as many as it asks for) only when:
// - the screen shown as it began was not brought by another act by itself, unless that act was a lead of the same
//   step's to the screen that the step waits for;
// - no other act by itself has been let open a screen from that arrival;
// - no other step waits for that screen, unless it too waits to lead from it;
// and each of its screens opens while the screen shown is still the one it began on, or one that it brought itself.
// So a screen that steps open by themselves follows an arrival that they did not bring, or the lead of the same step to
// its own screen; and no set of steps can send the player to and fro, however they were started.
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
    const GuideStep* Step() const { return m_step; }
    // Whether it has opened a screen by itself, or been let to.
    bool HasLed() const { return m_kind == ACT::BY_ITSELF && m_admitted.value_or(false); }
    // Asked at each of its screens: the first answer holds for the rest of the act, as long as the screen shown is the
    // one it began on or one that it brought.
    bool MayOpen();
    // An arrival that it brought.
    void Brought(uint64_t arrival) { m_brought = arrival; }

private:
    const GuideStep* m_step;
    ACT m_kind;
    bool m_led;
    uint64_t m_arrival;
    std::optional<uint64_t> m_brought;
    std::string m_screen;
    std::optional<bool> m_admitted;
};

// Runs `work` as a new act of the step's (of no step, for what the player does).
void RunAsAct(const GuideStep* step, ACT kind, const std::function<void()>& work);
// The same, but within the act under way when there is one: a step started by another goes on with its act.
void RunWithinAct(const GuideStep* step, const std::function<void()>& work);
// The act under way, if any.
StepAct* CurrentAct();

// Whether every way of the player's into the screen of that open tag is shut, as the lock of each says: a lead there
// would meet a screen that refuses to open. A screen without a way in is not shut.
bool IsShutToThePlayer(NOTIFY_TAG openType);

// Puts the gate before every opening of a screen; start-up calls it once the screens are bound.
void GuardOpenings(ViewManager& views);

}  // namespace view::guide
