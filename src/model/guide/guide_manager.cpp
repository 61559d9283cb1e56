#include "model/guide/guide_manager.h"

#include "base/log.h"

namespace model {

GuideManager::GuideManager() : m_tree(rules::LoadGuideTree(ContentDir())) {
    for (const auto& [system, text] : m_tree.m_lockTexts) m_tOpenStatus[system].sOpenDesc = text;
}

void GuideManager::InitMsgMap() {
    HandleSuccess(&GuideManager::OnCompleteGuide);
    HandleSuccess(&GuideManager::OnGuideStatus);
}

bool GuideManager::IsSystemOpen(MGR_TAG system) const {
    const OpenStatus* status = base::Find(m_tOpenStatus, system);
    return !status || status->bOpen;
}

std::string GuideManager::GetOpenDesc(MGR_TAG system) const {
    return base::ValueOr(m_tOpenStatus, system).sOpenDesc;
}

void GuideManager::OnGuideStatus(const message::MsgAckGuideRequire& push) {
    base::Log("guide progress: {} words", push.m_tGuideStatus.size());
    m_tGuideStatus = push.m_tGuideStatus;
    if (!std::exchange(b_First, false) || !m_tree.m_guideRoot) return;

    std::vector<const rules::GuideTmpl*> due;
    Resume(*m_tree.m_guideRoot, due);
    for (const rules::GuideTmpl* guide : due) Start(*guide);
}

void GuideManager::OnCompleteGuide(const message::MsgAckCompleteGuide& reply) {
    const auto guide = base::ValueOr(m_tree.m_tGuideMap, reply.m_nGuideID);
    if (!guide) return base::Log("completed guide {} is unknown", reply.m_nGuideID);

    if (const auto system = guide->UnlockedSystem()) {
        m_tOpenStatus[*system].bOpen = true;
        common::AddNotification(NOTIFY_TAG::GUIDE_SYSTEM_OPEN, *system);
    }
    for (const auto& child : guide->m_tRefGuide) Start(*child);
}

// Unlocks what the complete guides from here down have earned, and collects the first incomplete one of each branch.
void GuideManager::Resume(const rules::GuideTmpl& guide, std::vector<const rules::GuideTmpl*>& due) {
    if (!rules::IsGuideComplete(m_tGuideStatus, guide.m_nID)) return due.push_back(&guide);
    if (const auto system = guide.UnlockedSystem()) m_tOpenStatus[*system].bOpen = true;
    for (const auto& child : guide.m_tRefGuide) Resume(*child, due);
}

void GuideManager::Start(const rules::GuideTmpl& guide) const {
    base::Log("start guide {}", guide.m_nID);
    const auto* start = base::Find(m_steps, guide.m_sScript);
    if (!start) return base::Log("guide {} has no step \"{}\"", guide.m_nID, guide.m_sScript);
    (*start)();
}

}  // namespace model
