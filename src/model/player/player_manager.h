// The player's own record and the level table; it also opens the first screen once the login is complete.
#pragma once

#include "message/player.h"
#include "model/core/manager_base.h"
#include "rules/player/level_table.h"

namespace model {

using rules::LEVELUP_PARAM;

class PlayerManager : public Manager<MGR_TAG::PLAYER> {
public:
    PlayerManager();
    void InitMsgMap() override;

    // The record; before the first push, an empty one of level 0.
    rules::PlayerInfo Info() const { return m_PlyInfo.value_or(rules::PlayerInfo{}); }
    int32_t Level() const { return m_PlyInfo ? m_PlyInfo->m_nLevel : 0; }

    std::optional<rules::PlayerInfo> m_PlyInfo;
    // Set by any change of level, and cleared by whoever has shown it.
    bool m_bLevelUp = false;
    const rules::LevelTable m_tLvlUpTmpl;

private:
    void PlayerLoginComplete(const message::MsgAckPlayerLogin& push);
    void PlayerBriefInfo(const message::MsgAckPlayerBriefInfo& push);
    void PlayerSetUpRoleInfo(const message::MsgAckSetupRole& reply);
};

}  // namespace model
