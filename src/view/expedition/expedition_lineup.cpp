#include "view/expedition/expedition_lineup.h"

#include "model/expedition/expedition_manager.h"
#include "model/ranger/ranger_manager.h"
#include "rules/placeholder.h"

namespace view::expedition {
namespace {

ExpeditionManager& Expedition() {
    return FindModel<ExpeditionManager>();
}

}  // namespace

NodePtr VLineupMain::create() {
    Listen(NOTIFY_TAG::EXPEDITION_LINEUPUPDATE, [this] { Redraw(); });
    return LineupScreen::create();
}

// Sent whether or not anything changed.
void VLineupMain::clear() {
    message::MsgDoExpeditionLineup lineup;
    for (const auto& [pos, ranger] : Expedition().GteLineupList().first)
        lineup.m_tLineup.emplace_back(pos, ranger.m_nRangerId);
    SendMsg(lineup);
}

rules::RangerPtr VLineupMain::RangerAt(int32_t pos) const {
    const auto lineup = Expedition().GteLineupList().first;
    const auto standing = lineup.find(pos);
    return standing == lineup.end() ? nullptr : FindModel<RangerManager>().GetRanger(standing->second.m_nRangerId);
}

rules::RangerList VLineupMain::IdleRangers() const {
    rules::RangerList idle = FindModel<RangerManager>().GetExpedtionRangerList();
    std::erase_if(idle, [](const rules::RangerPtr& ranger) { return rules::IsPlaceholder(ranger); });
    return idle;
}

void VLineupMain::PutOn(const rules::Ranger& ranger, int32_t pos) {
    Expedition().setSaveLineup(ranger.m_nID, ExpeditionManager::SAVE_TYPE::PUT, pos);
}

bool VLineupMain::TakeOff(const rules::Ranger& ranger, int32_t pos) {
    if (Expedition().GteLineupList().second <= 1) {
        PopError("阵型上不能没有人哦");
        return false;
    }
    Expedition().setSaveLineup(ranger.m_nID, ExpeditionManager::SAVE_TYPE::TAKE_OFF, pos);
    return true;
}

}  // namespace view::expedition
