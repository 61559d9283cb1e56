/*
 * Keeps two maps of values by key, daily counts and 64-bit ones, and pushes changed values under
 * the tag of their map. CatchUp starts the counts again when Today has passed the stored m_day.
 */
#include "server/features/player_params.h"

#include "base/lookup.h"

namespace server {
namespace {

using message::MSG_TAG;

constexpr int64_t HOUR = 3600;
constexpr int64_t TIME_ZONE = 8 * HOUR;

}  // namespace

void PlayerParams::CatchUp() {
    // A clock that steps back resets nothing, since m_day only moves forward.
    if (m_day >= Today()) return;
    m_day = Today();
    // Explicit zeros, because the client keeps whatever a push does not name.
    for (auto& [key, count] : m_counts) count = 0;
    PushParams(MSG_TAG::PLAYERPARAM_PUSH, m_counts);
}

void PlayerParams::PushLogin() {
    PushParams(MSG_TAG::PLAYERPARAM_PUSH, m_counts);
    PushParams(MSG_TAG::PLAYERPARAMLONG_PUSH, m_longs);
}

// Adding the zone before dividing turns the day at 16:00 UTC: 57600 + 28800 = 86400 gives day 1.
int64_t PlayerParams::Today() const {
    return (Now() + TIME_ZONE) / (24 * HOUR);
}

// Takes the zone off again: on day 0 this gives 86400 - 28800 = 57600.
int64_t PlayerParams::Tomorrow() const {
    return (Today() + 1) * 24 * HOUR - TIME_ZONE;
}

int64_t PlayerParams::CountToday(int32_t key) const {
    return base::ValueOr(m_counts, key);
}

void PlayerParams::AddToday(int32_t key) {
    PushParams(MSG_TAG::PLAYERPARAM_PUSH, {{key, ++m_counts[key]}});
}

int64_t PlayerParams::Long(int32_t key) const {
    return base::ValueOr(m_longs, key);
}

void PlayerParams::SetLong(int32_t key, int64_t value) {
    if (value == Long(key)) return;
    m_longs[key] = value;
    PushParams(MSG_TAG::PLAYERPARAMLONG_PUSH, {{key, value}});
}

void PlayerParams::PushParams(MSG_TAG type, const ParamMap& params) {
    message::MsgPushPlayerParam push{.m_tParamMap = params};
    push.m_nType = type;
    Push(push);
}

}  // namespace server
