// The tutorial's progress: it starts the guides that are due, and knows which systems they have unlocked.
#pragma once

#include "message/guide.h"
#include "model/core/manager_base.h"
#include "rules/guide/guide_tree.h"

namespace model {

// A step of a guide's chain: one object for the run, which the model and the other steps start by its name.
class GuideStepEntry {
public:
    virtual ~GuideStepEntry() = default;
    virtual void Start() = 0;
};

class GuideManager : public Manager<MGR_TAG::GUIDE> {
public:
    GuideManager();
    void InitMsgMap() override;

    // Makes a step known under the name by which a guide's `script`, or another step, starts it.
    void RegisterStep(const std::string& name, std::shared_ptr<GuideStepEntry> step) {
        m_steps[name] = std::move(step);
    }
    // Null for a name that no step has.
    std::shared_ptr<GuideStepEntry> FindStep(std::string_view name) const;
    // Every name that a step is known by, in the order of the names.
    std::vector<std::string> StepNames() const;
    // A name that no step has is skipped with a console line.
    void StartStep(std::string_view name) const;

    // A system that no guide unlocks is always open, and has no text.
    bool IsSystemOpen(MGR_TAG system) const;
    std::string GetOpenDesc(MGR_TAG system) const;

    rules::GuideProgress m_tGuideStatus;

private:
    struct OpenStatus {
        bool bOpen = false;
        std::string sOpenDesc;
    };

    void OnGuideStatus(const message::MsgAckGuideRequire& push);
    void OnCompleteGuide(const message::MsgAckCompleteGuide& reply);
    void Resume(const rules::GuideTmpl& guide, std::vector<const rules::GuideTmpl*>& due);
    void Start(const rules::GuideTmpl& guide) const;

    rules::GuideTree m_tree;
    std::map<MGR_TAG, OpenStatus> m_tOpenStatus;
    std::map<std::string, std::shared_ptr<GuideStepEntry>, std::less<>> m_steps;
    bool b_First = true;
};

}  // namespace model
