/*
 * Builds the value that describes an action: a duration and the function that starts a run of it.
 */
#include "platform/action/action.h"

namespace platform {
namespace {

class Idle : public Playback {
    void Seek(double /*time*/) override {}
};

}  // namespace

Action::Action() : Action(0, [](ActionContext&) { return std::make_unique<Idle>(); }) {}

// A negative or NaN duration fails the comparison and becomes 0. The starter is held by a shared
// pointer, so copies of an action share one.
Action::Action(double duration, Starter starter)
    : m_duration(duration > 0 ? duration : 0), m_starter(std::make_shared<Starter>(std::move(starter))) {}

}  // namespace platform
