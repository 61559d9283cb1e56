// The counters and times that the client reads by key, and the calendar on which the daily ones start again.
#pragma once

#include "message/playerparam.h"
#include "rules/player/player_params.h"
#include "server/core/feature.h"

namespace server {

class PlayerParams : public Feature {
public:
    using Feature::Feature;

    void Saved(Archive& save) override { save("day", m_day)("counts", m_counts)("times", m_longs); }
    void CatchUp() override;
    void PushLogin() override;

    // The number of the day, which turns at midnight in China.
    int64_t Today() const;
    // The time at which the next day begins.
    int64_t Tomorrow() const;

    int64_t CountToday(int32_t key) const;
    void AddToday(int32_t key);

    // Makes a key part of the login pushes, at 0 until it changes.
    void TrackCount(int32_t key) { m_counts.try_emplace(key, 0); }
    void TrackLong(int32_t key) { m_longs.try_emplace(key, 0); }

    // The 64-bit ones: times, and a few counts that the client reads as such.
    int64_t Long(int32_t key) const;
    void SetLong(int32_t key, int64_t value);

private:
    using ParamMap = message::MsgPushPlayerParam::ParamMap;

    void PushParams(message::MSG_TAG type, const ParamMap& params);

    int64_t m_day = 0;
    ParamMap m_counts;
    ParamMap m_longs;
};

}  // namespace server
