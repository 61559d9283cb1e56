#include "view/guide/step_gate.h"

#include "platform/engine.h"
#include "view/common/feature_table.h"
#include "view/guide/guide_step.h"

namespace view::guide {
namespace {

// Of this run's screens: the arrival from which an act by itself was last let open one, and the last that such an act
// brought, with the step whose act it was.
struct Gate : common::Listener {
    std::optional<uint64_t> m_openedFrom;
    std::optional<uint64_t> m_ledArrival;
    const GuideStep* m_ledBy = nullptr;
};

Gate& TheGate() {
    return platform::Engine::Current().Service<Gate>();
}

bool OtherStepWaits(const GuideStep* step, std::string_view screen) {
    const auto& guide = FindModel<model::GuideManager>();
    for (const std::string& name : guide.StepNames()) {
        const auto* other = dynamic_cast<const GuideStep*>(guide.FindStep(name).get());
        if (other && other != step && other->Awaits(screen) && !other->IsKeptBackOn(screen)) return true;
    }
    return false;
}

}  // namespace

StepAct::StepAct(const GuideStep* step, ACT kind, bool led)
    : m_step(step), m_kind(kind), m_led(led), m_arrival(Views().Arrivals()), m_screen(Views().m_curTag) {}

bool StepAct::MayOpen() {
    if (m_kind == ACT::PLAYER) return true;
    const uint64_t shown = Views().Arrivals();
    if (m_admitted) return *m_admitted && (shown == m_arrival || shown == m_brought);
    Gate& gate = TheGate();
    m_admitted = !m_led && gate.m_openedFrom != m_arrival && !OtherStepWaits(m_step, m_screen);
    if (*m_admitted) gate.m_openedFrom = m_arrival;
    if (!*m_admitted) base::Log("guide step {} may not lead from {} by itself", m_step ? m_step->Name() : "", m_screen);
    return *m_admitted;
}

void RunAsAct(const GuideStep* step, ACT kind, const std::function<void()>& work) {
    const Gate& gate = TheGate();
    // A step that led the player to its own screen goes on there.
    const bool ownLead = step && gate.m_ledBy == step && Views().m_curTag == step->Row().m_screen;
    const bool led = gate.m_ledArrival == Views().Arrivals() && !ownLead;
    NotifyDispatch::Instance().RunUnder(std::make_shared<StepAct>(step, kind, led), work);
}

void RunWithinAct(const GuideStep* step, const std::function<void()>& work) {
    if (CurrentAct()) return work();
    RunAsAct(step, ACT::BY_ITSELF, work);
}

StepAct* CurrentAct() {
    // Only the framework names these causes, and each act's answer is its own to keep.
    const common::Cause* cause = NotifyDispatch::Instance().CurrentCause().get();
    return const_cast<StepAct*>(dynamic_cast<const StepAct*>(cause));
}

bool IsShutToThePlayer(NOTIFY_TAG openType) {
    bool hasWayIn = false;
    for (const FeatureEntry& entry : Features().Entries()) {
        if (entry.m_openType != openType) continue;
        if (!LockOf(entry)) return false;
        hasWayIn = true;
    }
    return hasWayIn;
}

void GuardOpenings(ViewManager& views) {
    views.GuardOpenings([](const ScreenClass&) {
        StepAct* act = CurrentAct();
        return !act || act->MayOpen();
    });
    TheGate().Listen(NOTIFY_TAG::VIEW_CHANGE, [] {
        StepAct* act = CurrentAct();
        if (!act || !act->HasLed()) return;
        Gate& gate = TheGate();
        gate.m_ledArrival = Views().Arrivals();
        gate.m_ledBy = act->Step();
        act->Brought(Views().Arrivals());
    });
}

}  // namespace view::guide
