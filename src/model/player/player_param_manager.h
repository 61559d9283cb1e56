// The counters and times that the server keeps for the player, by key. One that was never pushed is 0.
#pragma once

#include "message/playerparam.h"
#include "model/core/manager_base.h"
#include "rules/player/player_params.h"

namespace model {

using rules::MakeParamTag;

class PlayerParamManager : public Manager<MGR_TAG::PLAYERPARAM> {
public:
    using ParamMap = message::MsgPushPlayerParam::ParamMap;

    void InitMsgMap() override;

    int32_t GetParam(int32_t nTag) const { return static_cast<int32_t>(base::ValueOr(m_tParam, nTag)); }
    int64_t GetParamLong(int32_t nTag) const { return base::ValueOr(m_tParamL, nTag); }

private:
    void OnPlayerParamPush(const message::MsgPushPlayerParam& push);

    ParamMap m_tParam;
    ParamMap m_tParamL;
};

}  // namespace model
