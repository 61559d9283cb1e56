/*
 * Estimates the server's time as its last answer plus the device seconds that have passed since.
 * Init must run before an answer can be heard; each answer then resets both fields.
 */
#include "model/core/sync_timer.h"

#include <algorithm>

#include "message/server_time.h"
#include "model/core/context.h"
#include "model/core/message_delegate.h"

namespace model {
namespace {

// Far beyond any real time, and near enough that no countdown's arithmetic overflows.
int64_t Bounded(int64_t time) {
    // Two values within this limit differ by at most 2^54, far inside the 64-bit range.
    constexpr int64_t limit = int64_t{1} << 53;
    return std::clamp(time, -limit, limit);
}

}  // namespace

// Until the first answer, server time equals device time. The second field copies the first, so
// their order of declaration matters.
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
    // If the server answered 1000 when the device read 400, a device time of 430 gives 1030.
    return m_nServerBaseTime + (DeviceTime() - m_nSyncTime);
}

void SyncTimer::OnSyncServerTime(int64_t serverTime) {
    m_nServerBaseTime = Bounded(serverTime);
    m_nSyncTime = DeviceTime();
}

int64_t SecondsUntil(int64_t time) {
    return Bounded(time) - GetServerTime();
}

}  // namespace model
