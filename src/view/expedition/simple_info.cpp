/*
 * Shows one ranger of a lineup in a popup over the current scene, and closes it from its rest
 * button unless the arena's challenge state forbids that.
 */
#include "view/expedition/simple_info.h"

#include "model/arena/arena_manager.h"
#include "rules/placeholder.h"
#include "view/core/view.h"

namespace view::expedition {

void VSimpleInfo::Open(const rules::RangerPtr& ranger, int32_t pos, rules::LINEUP_TYPE lineuptype) {
    if (!rules::IsPlaceholder(ranger))
        CurScene().AddChild(std::make_shared<VSimpleInfo>(*ranger, pos, lineuptype), Z_ORDER);
}

VSimpleInfo::VSimpleInfo(const rules::Ranger& ranger, int32_t pos, rules::LINEUP_TYPE lineuptype)
    : VRangerTotalInfo(ranger, "ccb/lineup/simpleinfo.ccbi",
                       [this] {
                           // Handlers are only registered here: OnRest() reads m_nLineupType,
                           // which is initialised after the base class.
                           On("OnChange", [] {});
                           On("OnRest", [this] { OnRest(); });
                       }),
      m_nPos(pos),
      m_nLineupType(lineuptype) {
    SetName(std::string(NAME));
    m_menuChange->SetTouchPriority(PRIORITY);
}

void VSimpleInfo::OnRest() {
    const auto& info = FindModel<ArenaManager>().m_challengeInfo;
    // The challenge info may be absent, so it is tested before its state is read; other lineup
    // types close regardless.
    if (m_nLineupType == rules::LINEUP_TYPE::ARENA && info && info->challengestat == message::CHALLENGE_TYPE::COLDING) {
        PopError("正在挑战中，不能改变阵容");
        return;
    }
    Close();
}

}  // namespace view::expedition
