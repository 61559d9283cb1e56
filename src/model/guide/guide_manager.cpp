/*
 * Drives the tutorial along a tree of guides. The first progress push walks the tree, unlocks the
 * systems already earned and starts the first incomplete guide of each branch; after that, each
 * completion reply unlocks its system and starts the guide's children. Starting a guide means
 * looking up its script among the registered steps, so steps must be registered before that first
 * push.
 */
#include "model/guide/guide_manager.h"

#include "base/log.h"

namespace model {

GuideManager::GuideManager() : m_tree(rules::LoadGuideTree(ContentDir())) {
    // Creating the entry is what locks a system, since bOpen starts false and a system without an
    // entry counts as open.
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
    // Later pushes only refresh the stored progress. The flag is cleared even when the tree has no
    // root.
    if (!std::exchange(b_First, false) || !m_tree.m_guideRoot) return;

    std::vector<const rules::GuideTmpl*> due;
    Resume(*m_tree.m_guideRoot, due);
    // Guides start only after the whole walk, so a step already sees every system that past
    // progress has unlocked.
    for (const rules::GuideTmpl* guide : due) Start(*guide);
}

void GuideManager::OnCompleteGuide(const message::MsgAckCompleteGuide& reply) {
    const auto guide = base::ValueOr(m_tree.m_tGuideMap, reply.m_nGuideID);
    if (!guide) return base::Log("completed guide {} is unknown", reply.m_nGuideID);

    // The system opens before the children start, so their steps find it unlocked.
    if (const auto system = guide->UnlockedSystem()) {
        m_tOpenStatus[*system].bOpen = true;
        common::AddNotification(NOTIFY_TAG::GUIDE_SYSTEM_OPEN, *system);
    }
    for (const auto& child : guide->m_tRefGuide) Start(*child);
}

// Unlocks what the complete guides from here down have earned, and collects the first incomplete one of each branch.
void GuideManager::Resume(const rules::GuideTmpl& guide, std::vector<const rules::GuideTmpl*>& due) {
    // An incomplete guide ends the descent. If 1 and its child 2 are complete and its child 3 is
    // not, 3 is collected along with the first incomplete guides below 2.
    if (!rules::IsGuideComplete(m_tGuideStatus, guide.m_nID)) return due.push_back(&guide);
    if (const auto system = guide.UnlockedSystem()) m_tOpenStatus[*system].bOpen = true;
    for (const auto& child : guide.m_tRefGuide) Resume(*child, due);
}

void GuideManager::Start(const rules::GuideTmpl& guide) const {
    base::Log("start guide {}", guide.m_nID);
    if (!FindStep(guide.m_sScript)) return base::Log("guide {} has no step \"{}\"", guide.m_nID, guide.m_sScript);
    StartStep(guide.m_sScript);
}

std::shared_ptr<GuideStepEntry> GuideManager::FindStep(std::string_view name) const {
    const auto found = m_steps.find(name);
    return found == m_steps.end() ? nullptr : found->second;
}

std::vector<std::string> GuideManager::StepNames() const {
    std::vector<std::string> names;
    for (const auto& [name, step] : m_steps) names.push_back(name);
    return names;
}

void GuideManager::StartStep(std::string_view name) const {
    // A copy, so that the step outlasts whatever its start does to the table.
    const std::shared_ptr<GuideStepEntry> step = FindStep(name);
    if (!step) return base::Log("there is no guide step \"{}\"", name);
    step->Start();
}

}  // namespace model
