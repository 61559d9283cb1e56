// The recent chat lines of each channel.
#pragma once

#include <deque>

#include "message/talk.h"
#include "model/core/manager_base.h"

namespace model {

// Shared, so that a reader can tell a line that it has seen from an equal one said again.
using TalkPtr = std::shared_ptr<const rules::TalkInfo>;
using TalkList = std::deque<TalkPtr>;

class TalkManager : public Manager<MGR_TAG::TALK>, public rules::TalkLimits {
public:
    TalkManager();
    void InitMsgMap() override;

    // Newest first. It is the same list for the whole run.
    const TalkList& GetTalkList(int32_t channel) { return m_tTalkList[channel]; }

private:
    void OnSendTalk(const message::MsgAckSendTalk& push);

    std::map<int32_t, TalkList> m_tTalkList;
};

}  // namespace model
