// A stretch of the playback for which one unit's action waits. It is a node of the battle screen, and so goes with it.
#pragma once

#include "base/task.h"
#include "view/core/prelude.h"

namespace view::combat {

class EngineWait : public Node {
protected:
    explicit EngineWait(base::ResumeToken resume) : m_resume(std::move(resume)) {}

    // Ends the frame observers and the calls that this wait owns; the action then runs on inside this call.
    void Resume() {
        Disown();
        RemoveFromParent();
        m_resume();
    }

private:
    base::ResumeToken m_resume;
};

}  // namespace view::combat
