/*
 * Files each incoming chat line under its channel, newest first, and announces it.
 */
#include "model/talk/talk_manager.h"

namespace model {

TalkManager::TalkManager() : TalkLimits(rules::LoadTalkLimits(ContentDir())) {}

void TalkManager::InitMsgMap() {
    HandleSuccess(&TalkManager::OnSendTalk);
}

void TalkManager::OnSendTalk(const message::MsgAckSendTalk& push) {
    // The first line of a channel creates its list.
    TalkList& lines = m_tTalkList[push.m_tTalkInfo.m_nType];
    lines.push_front(std::make_shared<const rules::TalkInfo>(push.m_tTalkInfo));
    // Each push adds one line, so dropping one from the old end is enough to keep the limit.
    if (std::ssize(lines) > m_nMaxLine) lines.pop_back();
    common::AddNotification(NOTIFY_TAG::TALK_NEW_MESSAGE);
}

}  // namespace model
