#include "view/guide/ranger_page_step.h"

#include "model/guide/guide_picks.h"
#include "view/ranger/ranger_list.h"

namespace view::guide {

void RangerPageStep::Trigger() {
    const auto* screen = CurScreen<ranger::VRangerList>();
    const rules::RangerPtr first = model::FirstRanger();
    // Once only: the screen opened on the first ranger shows that ranger's page.
    if (!screen || !first || screen->ShowsRanger() || std::exchange(m_hasReopened, true)) {
        m_hasReopened = false;
        return GuideStep::Trigger();
    }
    Hear(NOTIFY_TAG::VIEW_CHANGE, [this] { OnViewChange(); });
    AddNotification(NOTIFY_TAG::RANGER_LISTVIEW_OPEN, Param(), Param(), 1, Param(), first->m_tTmpl->m_nSortID);
}

}  // namespace view::guide
