#include "model/core/sync_timer.h"

#include <algorithm>

#include "message/server_time.h"
#include "model/core/context.h"
#include "model/core/message_delegate.h"

namespace model {

SyncTimer::SyncTimer() : m_nServerBaseTime(DeviceTime()), m_nSyncTime(m_nServerBaseTime) {}

void SyncTimer::Init() {
    using Reply = message::MsgAckServerTime;
    MessageDelegate::Instance().AddMsgHandle<Reply>(
        Reply::TYPE, [this](const Reply& reply) { OnSyncServerTime(reply.m_nServerTime); });
}

void SyncTimer::DoSyncTime() {
    SendMsg(message::MsgDoReqServerTime{});
}

int64_t SyncTimer::GetServerTime() const {
    return m_nServerBaseTime + (DeviceTime() - m_nSyncTime);
}

void SyncTimer::OnSyncServerTime(int64_t serverTime) {
    // Far beyond any real time, and near enough that no countdown's arithmetic overflows.
    constexpr int64_t limit = int64_t{1} << 53;
    m_nServerBaseTime = std::clamp(serverTime, -limit, limit);
    m_nSyncTime = DeviceTime();
}

}  // namespace model
