/*
 * Merges pushed parameters into one of two maps, chosen by the message type, and then notifies the
 * views.
 */
#include "model/player/player_param_manager.h"

#include "base/log.h"

namespace model {

void PlayerParamManager::InitMsgMap() {
    Handle(&PlayerParamManager::OnPlayerParamPush, MSG_TAG::PLAYERPARAM_PUSH);
    Handle(&PlayerParamManager::OnPlayerParamPush, MSG_TAG::PLAYERPARAMLONG_PUSH);
}

void PlayerParamManager::OnPlayerParamPush(const message::MsgPushPlayerParam& push) {
    // Both tags share this handler, so the type alone decides the map.
    ParamMap& params = push.m_nType == MSG_TAG::PLAYERPARAMLONG_PUSH ? m_tParamL : m_tParam;
    for (const auto& [key, value] : push.m_tParamMap) {
        base::Log("get player param tag:{} value:{}", key, value);
        params[key] = value;
    }
    common::AddNotification(NOTIFY_TAG::PLAYERPARAM_DRAWR);
    // Carries a copy of just the pushed entries, not the merged map.
    common::AddNotification(NOTIFY_TAG::PLAYERPARAM_UPDATE, push.m_nType, std::make_shared<ParamMap>(push.m_tParamMap));
}

}  // namespace model
