/*
 * Runs one guide step from its row: OnStart either triggers it or registers a listener, Trigger
 * lays the overlay or acts at once, and Tap clears both before it runs the row's action. Listeners
 * are kept by tag and slot, and their callbacks run as acts of the step. m_keptBackOn carries a
 * refused trigger back to OnStart, which then goes on waiting. An overlay is tied to the screen
 * below it by a node on that screen's layer, and targets that it never found or has lost are noted
 * as slips.
 */
#include "view/guide/guide_step.h"

#include "base/script_error.h"

namespace view::guide {
namespace {

// Left on a screen's layer, it tells its step when that screen goes.
class ScreenTie : public Node {
public:
    explicit ScreenTie(std::function<void(Node& screen)> gone) : m_gone(std::move(gone)) {}

protected:
    void OnExit() override {
        if (Node* screen = Parent()) m_gone(*screen);
    }

private:
    std::function<void(Node& screen)> m_gone;
};

}  // namespace

void GuideStep::Start() {
    RunWithinAct(this, [this] { OnStart(); });
}

void GuideStep::OnStart() {
    if (m_row.m_hears) return Hear(*m_row.m_hears, [this] { Trigger(); });
    if (m_row.m_screen.empty()) return Trigger();
    // A trigger that was kept back falls through to the listener below, so the step gets another
    // chance when its screen arrives again.
    if (m_row.m_atOnce && Views().m_curTag == m_row.m_screen && !TriggerKeptBack()) return;
    if (!m_row.m_waits) return;
    Hear(NOTIFY_TAG::VIEW_CHANGE, [this] { OnViewChange(); });
}

void GuideStep::OnViewChange() {
    const std::string_view screen = ArrivingScreen();
    if (screen == m_row.m_screen) {
        Trigger();
    } else if (m_row.m_reroute) {
        m_row.m_reroute(*this, screen);
    }
}

bool GuideStep::Awaits(std::string_view screen) const {
    // Only slot 0 counts, the one that OnStart registers; a subclass may hear VIEW_CHANGE in other
    // slots for its own ends.
    return !m_row.m_screen.empty() && screen == m_row.m_screen && m_heard.contains({NOTIFY_TAG::VIEW_CHANGE, 0}) &&
           !LeadsIntoShutScreen();
}

bool GuideStep::LeadsIntoShutScreen() const {
    return m_row.m_leadsInto && IsShutToThePlayer(*m_row.m_leadsInto);
}

bool GuideStep::TriggerKeptBack() {
    m_keptBackOn.clear();
    Trigger();
    // The mark is the current screen's tag, which OnStart has just matched with the row's
    // non-empty screen, so an empty mark means that nothing held the trigger back.
    return !m_keptBackOn.empty();
}

bool GuideStep::TakeLead() {
    StepAct* act = CurrentAct();
    // Outside any act there is no gate to ask, and only a shut screen refuses the lead.
    const bool may = !LeadsIntoShutScreen() && (!act || act->MayOpen());
    m_keptBackOn = may ? "" : Views().m_curTag;
    return may;
}

void GuideStep::Offer(std::string name, std::function<void()> callback) {
    LayoutOwner::Offer(std::move(name), AsOwnAct(std::move(callback)));
}

std::function<void()> GuideStep::AsOwnAct(std::function<void()> work) {
    return [this, work = std::move(work)] { RunAsAct(this, ACT::BY_ITSELF, work); };
}

void GuideStep::Trigger() {
    m_keptBackOn.clear();
    // Its tip would lead into a screen that refuses to open, and so nowhere.
    if (LeadsIntoShutScreen()) {
        base::Log("guide step {} waits for the screen that it leads into to open", Name());
        m_keptBackOn = Views().m_curTag;
        return;
    }
    if (m_row.m_overlay != OVERLAY::NONE) return ShowOverlay();
    if (m_row.m_leads && !TakeLead()) return;
    if (m_row.m_tap) m_row.m_tap(*this);
}

NodePtr GuideStep::Overlay() const {
    // An overlay that went with its screen may still be held in m_overlay; off the scene it counts
    // as none.
    return m_overlay && m_overlay->IsOnScene() ? m_overlay : nullptr;
}

void GuideStep::Hear(NOTIFY_TAG tag, std::function<void()> listener, int slot) {
    // One listener per tag and slot: registering again replaces the old one, so a repeated trigger
    // does not make the step answer twice.
    StopHearing(tag, slot);
    m_heard[{tag, slot}] =
        Listen(tag, [this, listener = std::move(listener)] { RunAsAct(this, ACT::BY_ITSELF, listener); });
}

void GuideStep::StopHearing(NOTIFY_TAG tag, int slot) {
    const auto heard = m_heard.find({tag, slot});
    if (heard == m_heard.end()) return;
    StopListening(heard->second);
    m_heard.erase(heard);
}

void GuideStep::StopHearingAll() {
    for (const auto& [key, token] : std::exchange(m_heard, {})) StopListening(token);
}

void GuideStep::RemoveOverlay() {
    TakeOverlayAway(kLostFor);
}

void GuideStep::TakeOverlayAway(double lostFor) {
    if (const NodePtr overlay = std::exchange(m_overlay, nullptr)) {
        NoteLostTargets(*overlay, lostFor);
        overlay->RemoveFromParent();
    }
    // m_overlay is already null here, so if the tie reports its screen as gone while it is
    // removed, ShowOverlay's check fails and OnScreenGone does not run.
    if (const NodePtr tie = std::exchange(m_tie, nullptr)) tie->RemoveFromParent();
    m_sprGlow = nullptr;
}

void GuideStep::GiveUpOverlay() {
    // Taking it off the scene first makes NoteLostTargets return early, so an overlay given up on
    // purpose is not noted as a slip.
    if (m_overlay) m_overlay->RemoveFromParent();
    RemoveOverlay();
}

void GuideStep::NoteLostTargets(const Node& overlay, double lostFor) {
    if (!overlay.IsOnScene()) return;
    for (const std::string& target : UnfoundTargets(overlay))
        NoteSlip(fmt::format("{} took its overlay away before it found {} on {}", Name(), target, Views().m_curTag));
    NoteGoneTargets(overlay, lostFor);
}

void GuideStep::NoteGoneTargets(const Node& overlay, double lostFor) {
    if (!overlay.IsOnScene()) return;
    for (const std::string& target : LostTargets(overlay, lostFor)) {
        // This runs every frame while the overlay is up; the set lets each lost target be noted
        // once, until BuildOverlay clears it for the next overlay.
        if (m_lost.insert(target).second)
            NoteSlip(
                fmt::format("{} kept its overlay after {} left the scene, on {}", Name(), target, Views().m_curTag));
    }
}

void GuideStep::StartStep(std::string_view name) {
    FindModel<model::GuideManager>().StartStep(name);
}

void GuideStep::TriggerStep(std::string_view name) {
    const auto step = std::dynamic_pointer_cast<GuideStep>(FindModel<model::GuideManager>().FindStep(name));
    if (!step) return base::Log("there is no guide step \"{}\"", name);
    // Goes past OnStart: no listener is registered, and the step triggers whatever screen is
    // shown.
    RunWithinAct(step.get(), [&step] { step->Trigger(); });
}

std::string_view GuideStep::ArrivingScreen() {
    const ScreenClass* screen = curNotifyParam().Screen(1);
    return screen ? screen->m_name : std::string_view();
}

void GuideStep::ShowOverlay(std::string_view layout, OVERLAY kind) {
    const NodePtr root = BuildOverlay(layout, kind);
    if (!root) return;
    // Over the popups too, whose touches its mask holds back; one that goes with its screen is tied to that.
    Overlays().AddChild(root, m_row.m_z);
    if (!Views().m_curLayer) return;
    // The weak pointer keeps the tie from holding a removed overlay alive, and the comparison
    // ignores a tie whose overlay has since been replaced.
    m_tie = std::make_shared<ScreenTie>([this, overlay = std::weak_ptr(root)](Node& screen) {
        const NodePtr shown = overlay.lock();
        if (shown && shown == m_overlay) OnScreenGone(*shown, screen);
    });
    CurLayer().AddChild(m_tie);
}

void GuideStep::OnScreenGone(Node& overlay, const Node& screen) {
    if (m_row.m_layer == LAYER::VIEW) {
        NoteLostTargets(overlay);
        overlay.RemoveFromParent();
        return;
    }
    // One that outlasts its screen stays while it waits for its control to come, but goes with the control that it
    // found there, and the step waits for its screen to come again.
    const std::vector<NodePtr> covered = CoveredNodes(overlay);
    // No covered control belongs to the screen that goes, so the overlay stays up for the one it
    // still waits for.
    if (std::ranges::none_of(covered, [&](const NodePtr& control) { return control->IsWithin(screen); })) return;
    m_tie = nullptr;  // it goes with the screen
    GiveUpOverlay();
    // Tap or an immediate trigger may have left no listener in slot 0; one that is still there is
    // kept.
    if (!m_row.m_screen.empty() && m_row.m_waits && !m_heard.contains({NOTIFY_TAG::VIEW_CHANGE, 0}))
        Hear(NOTIFY_TAG::VIEW_CHANGE, [this] { OnViewChange(); });
}

NodePtr GuideStep::BuildOverlay(std::string_view layout, OVERLAY kind) {
    RemoveOverlay();
    if (m_row.m_prepare) m_row.m_prepare(*this);
    Offer("OnShowBtn", [this] { OnShowBtn(); });
    Offer("Repeat", [this] { Play("Untitled Timeline"); });
    Offer("OnRePlay", [this] { Play("Untitled Timeline"); });
    // A pack without the step's layout loses the step, and never gains a mask.
    NodePtr root;
    try {
        root = LoadLayout(fmt::format("ccb/guide/{}.ccbi", layout));
    } catch (const base::ScriptError& error) {
        base::LogError("guide step {} has no overlay {}: {}", m_row.m_name, layout, error.what());
        return nullptr;
    }
    const auto layer = Member<Layer>("m_layerTouch");
    NodePtr target = layer;
    if (kind != OVERLAY::NOTICE) {
        const NodePtr touch = Member("m_sprTouch");
        target = touch;
        if (kind == OVERLAY::HIGHLIGHT) {
            Node& place = base::Require(touch->Parent(), "the highlight's place");
            const Point anchor = touch->Anchor();
            const Point position = touch->Position();
            m_sprGlow = CreateGlowSprite("sprite", Member<Sprite>("m_sprTouch"), position, false);
            m_sprGlow->SetAnchor(anchor);
            // The glow stays hidden until the layout calls OnShowBtn, which also starts its pulse.
            m_sprGlow->SetVisible(false);
            place.AddChild(m_sprGlow);
            target = m_sprGlow;
        }
    }
    if (const auto pointer = FindMember("m_sprPointer");
        pointer && kind == OVERLAY::HIGHLIGHT && !LeavesPointerToLayout()) {
        pointer->SetVisible(false);
    }
    // The target depends on the kind: the whole layer for NOTICE, the sprite itself for PLAIN, the
    // glow for HIGHLIGHT.
    EnableTouchSwallow(*layer, target, [this] { Tap(); });
    m_overlay = root;
    m_lost.clear();
    // Each frame, so that a highlight over a control that has gone is noticed while the player sees it.
    root->Run(Tween(kForever, [this](Node& overlay, double) { NoteGoneTargets(overlay, kLostFor); }));
    return root;
}

void GuideStep::OnShowBtn() {
    if (m_sprGlow) {
        m_sprGlow->SetVisible(true);
        m_sprGlow->StartGlow(1, m_row.m_alpha);
    }
    if (const auto pointer = FindMember("m_sprPointer")) {
        if (!LeavesPointerToLayout()) pointer->SetVisible(true);
        PointerAction(*pointer);
    }
}

void GuideStep::Tap() {
    // Listeners go before the action runs: a screen that it opens cannot trigger this step again,
    // and whatever the action itself registers survives.
    StopHearingAll();
    // The player's tap on a glow whose control has gone was on nothing, however soon.
    TakeOverlayAway(0);
    if (m_row.m_tap) m_row.m_tap(*this);
}

}  // namespace view::guide
