// The server's clock in whole seconds: its last answer, carried forward by the device's clock.
#pragma once

#include <cstdint>

#include "base/current.h"

namespace model {

class SyncTimer : public base::Current<SyncTimer> {
public:
    SyncTimer();

    // Registers the handler of the server's answer.
    void Init();
    static void DoSyncTime();
    int64_t GetServerTime() const;

private:
    void OnSyncServerTime(int64_t serverTime);

    int64_t m_nServerBaseTime;
    int64_t m_nSyncTime;
};

inline int64_t GetServerTime() {
    return SyncTimer::Instance().GetServerTime();
}

// The seconds from the server's time now to a time that the server sent, negative once it has passed. Whatever it
// sent: the time is bounded as the server's own is, so that neither this nor a countdown's arithmetic overflows.
int64_t SecondsUntil(int64_t time);

}  // namespace model
