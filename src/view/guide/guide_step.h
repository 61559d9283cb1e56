// The base of every guide step: one object for the run, found by its name, which waits for its screen, lays its
// overlay (the layout "ccb/guide/" + name + ".ccbi") over the control that the screen names and acts for the player.
// A step has at most one registration per notification and slot, and one overlay: a new trigger replaces it. What it
// does as it starts, hears or plays its timeline runs as an act of its own, and a tap on its mask as the player's
// (step_gate.h), so that every screen that it opens by itself passes the gate.
#pragma once

#include "model/guide/guide_manager.h"
#include "view/guide/guide_row.h"
#include "view/guide/guide_util.h"
#include "view/guide/step_gate.h"

namespace view::guide {

class GuideStep : public model::GuideStepEntry, public LayoutOwner, public Listener {
public:
    // How long a control that the highlight found may be gone before the overlay counts as outlasting it: a screen
    // that reopens brings its controls back sooner.
    static constexpr double kLostFor = 0.5;

    explicit GuideStep(GuideRow row) : m_row(std::move(row)) {}

    // As the guide model or the step before starts it: within that step's act, or as an act by itself.
    void Start() final;
    // Builds its overlay, or acts, as its row says.
    virtual void Trigger();

    const GuideRow& Row() const { return m_row; }
    const std::string& Name() const { return m_row.m_name; }
    // Its overlay while that is on the scene.
    NodePtr Overlay() const;
    // Whether its overlay is up, or it listens for what triggers it.
    bool IsWaiting() const { return Overlay() || !m_heard.empty(); }

    // Replaces its earlier registration for the tag and slot, if any.
    void Hear(NOTIFY_TAG tag, std::function<void()> listener, int slot = 0);
    void StopHearing(NOTIFY_TAG tag, int slot = 0);
    void StopHearingAll();
    void RemoveOverlay();
    // The same for a step that gives up because the control that its overlay follows will not come: no slip.
    void GiveUpOverlay();
    // While the overlay is shown, a slip for each of its nodes that follows a control and has never found it, or has
    // lost it for that many seconds (see LostTargets), once an overlay.
    void NoteLostTargets(const Node& overlay, double lostFor = kLostFor);

    // Whether the screen, arriving now, would trigger it.
    virtual bool Awaits(std::string_view screen) const;
    // Asked by a step as it decides to lead the player on to another screen: the gate's answer for the act under way,
    // taken now, so that of two steps that would lead from one arrival the first to ask leads, and one that may not
    // does nothing else towards it (a way back pushed, its guide completed) and waits for its screen's next arrival. A
    // screen opened without asking meets the same answer.
    bool TakeLead();
    // Whether it was kept back from leading from that screen when it last tried: by the gate, or by a shut screen.
    bool IsKeptBackOn(std::string_view screen) const { return !m_keptBackOn.empty() && m_keptBackOn == screen; }

    // The next step of the chain, by its name.
    static void StartStep(std::string_view name);
    // The same, but triggered now, without waiting for what it waits for.
    static void TriggerStep(std::string_view name);
    // The name of the screen that the VIEW_CHANGE under way announces.
    static std::string_view ArrivingScreen();

protected:
    // What it does as it starts: wait for its screen, or trigger on it.
    virtual void OnStart();
    // Triggers it; true when it was kept from leading (by the gate, or by a shut screen), so that it is to wait for its
    // screen to arrive again.
    bool TriggerKeptBack();
    // A timeline callback of its layouts, which runs as its act by itself.
    void Offer(std::string name, std::function<void()> callback);
    // A callback that another part of the game calls back later, such as a battle at its end: an act by itself.
    std::function<void()> AsOwnAct(std::function<void()> work);

    // The standard overlay: the layout, its mask over the target that its row names, and the reveal.
    void ShowOverlay() { ShowOverlay(m_row.m_name, m_row.m_overlay); }
    // Another layout of the step's, of that kind, in its place: the same tap ends it.
    void ShowOverlay(std::string_view layout, OVERLAY kind);
    // The same, but not yet laid on the scene; null when the pack lacks its layout.
    NodePtr BuildOverlay() { return BuildOverlay(m_row.m_name, m_row.m_overlay); }
    NodePtr BuildOverlay(std::string_view layout, OVERLAY kind);
    // What the row's overlay kind takes touches on; the step's own tap runs when they end there.
    virtual void Tap();
    // Shows the glow and the pointer, and starts them.
    virtual void OnShowBtn();
    // The dim kind, at alpha 80, shows its pointer only as its layout has it, and only sets it bobbing.
    bool LeavesPointerToLayout() const { return m_row.m_alpha == DIM_ALPHA; }
    void OnViewChange();

    GuideRow m_row;
    NodePtr m_overlay;
    // On the layer of the screen that was on show when it laid its overlay.
    NodePtr m_tie;
    std::shared_ptr<GlowSprite> m_sprGlow;

private:
    void TakeOverlayAway(double lostFor);
    // As the screen on show when it laid the overlay goes.
    void OnScreenGone(Node& overlay, const Node& screen);
    // The slips of the controls lost so far.
    void NoteGoneTargets(const Node& overlay, double lostFor);
    // Whether the screen that it leads into is shut to the player still: a guide that came out of its order. It then
    // neither lays its tip nor leads, and waits for its screen to arrive once that screen is open.
    bool LeadsIntoShutScreen() const;

    std::map<std::pair<NOTIFY_TAG, int>, ListenerToken> m_heard;
    // The controls that the shown overlay lost, noted as slips.
    std::set<std::string> m_lost;
    // The screen from which it was kept back, when it was.
    std::string m_keptBackOn;
};

}  // namespace view::guide
