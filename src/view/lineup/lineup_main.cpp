/*
 * Ties the lineup screen to the player's saved lineup. Positions and idle rangers are read from
 * the models at each call, and a drop only sends a save request, so nothing here changes the
 * lineup itself. The screen is redrawn when the lineup's update is announced or a save is refused.
 */
#include "view/lineup/lineup_main.h"

#include "message/lineup.h"
#include "model/lineup/lineup_manager.h"
#include "model/ranger/ranger_manager.h"

namespace view::lineup {

using message::MsgDoSaveLineup;
using enum rules::LINEUP_OPERATION;

NodePtr VLineupMain::create() {
    Listen(NOTIFY_TAG::LINEUP_INFO_UPDATE, [this] { Redraw(); });
    // TakeOff may have let a position be drawn empty before the answer; a refusal has to bring its
    // ranger back.
    FindModel<LineupManager>().OnSaveRefused(*this, [this] { Redraw(); });
    return LineupScreen::create();
}

rules::RangerPtr VLineupMain::RangerAt(int32_t pos) const {
    return FindModel<RangerManager>().GetRanger(base::ValueOr(FindModel<LineupManager>().GetLineup(), pos));
}

rules::RangerList VLineupMain::IdleRangers() const {
    return FindModel<RangerManager>().GetRangerList(rules::FILTER::ATTEND, 0, 0);
}

void VLineupMain::PutOn(const rules::Ranger& ranger, int32_t pos) {
    SendMsg(MsgDoSaveLineup{.m_nRangerID = ranger.m_nID, .m_nOperation = PUT_ON, .m_nPos = pos});
}

// Taking off the last ranger is asked for too, but it stays in view: the server will not allow it.
bool VLineupMain::TakeOff(const rules::Ranger& ranger, int32_t pos) {
    SendMsg(MsgDoSaveLineup{.m_nRangerID = ranger.m_nID, .m_nOperation = TAKE_OFF, .m_nPos = pos});
    return FindModel<LineupManager>().GetLineupPop() > 1;
}

}  // namespace view::lineup
