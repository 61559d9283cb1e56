/*
 * Puts the naming panel on a mask that is itself the overlay, so that when VIEW_CREATING arrives,
 * removing that one node takes layout and panel away before the completion and the action are
 * sent.
 */
#include "view/guide/legion_step.h"

#include "view/setup/create_role.h"

namespace view::guide {

void LegionStep::Trigger() {
    RemoveOverlay();
    Offer("Repeat", [] {});
    Offer("OnShowBtn", [] {});
    const NodePtr root = LoadLayout("ccb/guide/" + Name() + ".ccbi");
    Hear(NOTIFY_TAG::VIEW_CREATING, [this] { OnNamed(); });

    const LayerPtr mask = AddPlainMask(CurLayer(), GUIDE_PRIORITY);
    mask->AddChild(root);
    root->AddChild(std::make_shared<setup::VCreateRole>(), 101, PANEL_TAG);
    m_overlay = mask;
}

void LegionStep::OnNamed() {
    StopHearingAll();
    RemoveOverlay();
    Complete(m_guideId);
    LogAction(m_action);
}

}  // namespace view::guide
