// The tutorial's progress, which the server keeps.
#pragma once

#include "message/msg_base.h"
#include "rules/guide/guide_progress.h"

namespace message {

// The refusal of a completion has no body, so `m_nGuideID` stays 0 and does not say which guide
// was meant.
struct MsgDoCompleteGuide : Msg<MSG_TAG::GUIDE_COMPLETE> {
    int32_t m_nGuideID = 0;

    void Fields(auto& wire) { wire(m_nGuideID); }
};

struct MsgAckCompleteGuide : Ack<MSG_TAG::GUIDE_COMPLETE> {
    int32_t m_nGuideID = 0;

    void Fields(auto& wire) { wire(m_nGuideID); }
};

struct MsgAckGuideRequire : Ack<MSG_TAG::GUIDE_STATUS> {
    // A nonzero result still brings the progress; if that body ends early, `Decode` returns the
    // default progress.
    static constexpr bool BODY_ON_FAILURE = true;

    rules::GuideProgress m_tGuideStatus;

    void Fields(auto& wire) { wire(m_tGuideStatus); }
};

}  // namespace message
