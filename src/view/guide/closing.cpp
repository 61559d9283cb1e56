// The two steps that no chain starts, for a guide whose `script` names them: closecombat completes at once;
// closeview points at a control of the screen with the currency bar that is shown, or else of each screen that comes
// next, lets the touch through, and completes at the change of screen after it.
#include "view/guide/chains.h"

namespace view::guide {
namespace {

class CloseCombatStep : public GuideStep {
public:
    using GuideStep::GuideStep;
    void OnStart() override { OnComplete(); }

    std::function<void()> OnComplete = [] {};
};

class CloseViewStep : public GuideStep {
public:
    using GuideStep::GuideStep;

    // Every screen is built on the currency bar's base or on none, so any arrival triggers it until the touch.
    void OnStart() override {
        if (CurScreen<VBase>()) return Trigger();
        Hear(NOTIFY_TAG::VIEW_CHANGE, [this] { Trigger(); });
    }

    void Trigger() override {
        RemoveOverlay();
        const NodePtr root = LoadLayout("ccb/guide/closeview.ccbi");
        if (const auto character = FindMember("m_sprChar")) {
            character->SetCascadeOpacity(true);
            character->SetOpacity(0);
        }
        const Point position = Member("m_sprTouch")->Position();
        m_sprGlow = CreateGlowSprite("sprite", Member<Sprite>("m_sprTouch"), position);
        m_sprGlow->SetAnchor({0.5, 0.5});
        root->AddChild(m_sprGlow);
        if (const auto pointer = FindMember("m_sprPointer")) PointerAction(*pointer);
        // The control below may keep the screen: the mask goes at once, so that nothing else stays out of reach.
        EnableTouchCross(*Member<Layer>("m_layerTouch"), m_sprGlow, [this] {
            RemoveOverlay();
            Hear(NOTIFY_TAG::VIEW_CHANGE, [this] {
                StopHearingAll();
                OnComplete();
            });
        });
        m_overlay = root;
        CurLayer().AddChild(root, OVERLAY_Z);
    }

    std::function<void()> OnComplete = [] {};
};

}  // namespace

void AddClosingSteps(StepTable& steps) {
    steps.Add<CloseCombatStep>({.m_name = "closecombat", .m_overlay = OVERLAY::NONE});
    steps.Add<CloseViewStep>({.m_name = "closeview"});
}

}  // namespace view::guide
