/*
 * Loops a standing or moving animation for one head id, and loads its sheet in the background when
 * the animation is not there yet. A gait set during the load is only stored; the load's callback
 * then plays the latest one.
 */
#include "view/chapter/avatar.h"

#include "view/ranger/ranger_looks.h"

namespace view::chapter {

Avatar::Avatar(int32_t headId, std::function<void()> onAttack) : m_headId(headId) {
    On("OnAttack", std::move(onAttack));
    AddLayout("ccb/chapter/avatar.ccbi");
    if (FindMove("CombatStand")) {
        PlayGait();
    } else if (headId != 0) {
        AnsycLoadObject::AddAnimationsAsync(*this, ranger::ModelSheet(headId), [this] { PlayGait(); });
    }
}

void Avatar::SetGait(Gait gait) {
    m_nAnimaType = gait;
    if (FindMove("CombatStand")) PlayGait();
}

AnimationPtr Avatar::FindMove(std::string_view move) const {
    return FindAnimation(fmt::format("{}/{}", m_headId, move));
}

void Avatar::PlayGait() {
    const AnimationPtr animation = FindMove(m_nAnimaType == Gait::STANDING ? "CombatStand" : "CombatMove");
    if (!animation) return;
    // The running loop never ends by itself, so it is stopped before another starts.
    m_sprFigure->StopAllActions();
    m_sprFigure->SetFlipX(m_nAnimaType == Gait::LEFT);
    m_sprFigure->Run(RepeatForever(Animate(animation)));
}

}  // namespace view::chapter
