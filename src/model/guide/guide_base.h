// The least that a guide is: something to start, which reports its completion.
#pragma once

#include "message/guide.h"
#include "model/core/message_delegate.h"

namespace model {

class GuideBase {
public:
    virtual ~GuideBase() = default;

    virtual void Start() {}
    static void Complete(int32_t guideId) { SendMsg(message::MsgDoCompleteGuide{.m_nGuideID = guideId}); }
};

}  // namespace model
