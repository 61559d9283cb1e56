// The daily sign-in: a run of consecutive days, whose day's reward the sign-in pays. After five days it starts again.
#pragma once

#include "message/activity.h"
#include "server/core/feature.h"

namespace server {

inline constexpr Result ALREADY_SIGNED{0x3A01};

class DailySignIn : public Feature {
public:
    explicit DailySignIn(Player& player) : Feature(player) { On(&DailySignIn::Sign); }

    void Saved(Archive& save) override { save("times", m_times)("signed", m_lastSigned)("day", m_day); }
    void CatchUp() override;
    void PushLogin() override { PushInfo(0); }

    bool HasSignedToday() const;

private:
    void Sign(const message::MsgDoSignSign&);
    void PushInfo(int32_t nextType);

    int32_t m_times = 0;
    int64_t m_lastSigned = -1;  // The day.
    int64_t m_day = -1;         // The day last caught up with.
};

}  // namespace server
