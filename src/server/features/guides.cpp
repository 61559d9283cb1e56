/*
 * Marks guides complete in one progress record, which a new player may start with partly or wholly
 * filled, which goes out whole at login, and to which each request adds one guide.
 */
#include "server/features/guides.h"

#include "rules/guide/guide_tree.h"

namespace server {

Guides::Guides(Player& player) : Feature(player) {
    On(&Guides::Complete);
}

void Guides::Create(Profile profile) {
    const TestProfile& test = Options().m_test;
    if (profile == Profile::Veteran || test.m_allGuides) {
        for (const auto& [id, guide] : Table(rules::LoadGuideTree).m_tGuideMap)
            rules::MarkGuideComplete(m_progress, id);
    }
    // Marked for either profile, on top of the guides marked above.
    for (const int32_t id : test.m_guides) rules::MarkGuideComplete(m_progress, id);
}

void Guides::PushLogin() {
    Push(message::MsgAckGuideRequire{.m_tGuideStatus = m_progress});
}

message::MsgAckCompleteGuide Guides::Complete(const message::MsgDoCompleteGuide& request) {
    Check(Table(rules::LoadGuideTree).m_tGuideMap.contains(request.m_nGuideID), UNKNOWN_GUIDE);
    rules::MarkGuideComplete(m_progress, request.m_nGuideID);
    return {.m_nGuideID = request.m_nGuideID};
}

}  // namespace server
