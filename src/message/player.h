// The player's own record, the end of the login, the legion name, and two notices that get no reply.
#pragma once

#include "message/msg_base.h"
#include "message/player_actions.h"
#include "rules/player/player_info.h"

namespace message {

// The order of the arguments is the order on the wire, so a field moved or added here shifts all
// that follow it.
inline void Fields(Wire& wire, rules::PlayerInfo& info) {
    wire(info.m_nAccID, info.m_nPlyID, info.m_sName, info.m_nHeadID, info.m_nSex, info.m_nLevel, info.m_nExp,
         info.m_sSalutation, info.m_nState, info.m_nTeamTag, info.m_nAction);
}

struct MsgDoCreatePlayer : Msg<MSG_TAG::PLAYER_CREATEPLAYER> {
    std::string m_sName;
    int32_t m_nSex = 0;
    int32_t m_nHeadID = 0;

    void Fields(auto& wire) { wire(m_sName, m_nSex, m_nHeadID); }
};

// The id stays 0 when the server refuses, because a refusal has no body.
struct MsgAckCreatePlayer : Ack<MSG_TAG::PLAYER_CREATEPLAYER> {
    int64_t m_nPlyID = 0;

    void Fields(auto& wire) { wire(m_nPlyID); }
};

using MsgAckPlayerLogin = Ack<MSG_TAG::PLAYER_LOGIN>;

struct MsgAckPlayerBriefInfo : Ack<MSG_TAG::PLAYER_BRIEFINFO> {
    rules::PlayerInfo m_BriefInfo;

    void Fields(auto& wire) { wire(m_BriefInfo); }
};

struct MsgReqSetupRole : Msg<MSG_TAG::PLAYER_SETUPROEL> {
    // Counted in bytes, not characters: six characters of three bytes each fill it. `Fields` does
    // not check it, so the length has to be checked before sending.
    static constexpr size_t MAX_NAME_BYTES = 18;

    std::string m_sName;

    void Fields(auto& wire) { wire(m_sName); }
};

using MsgAckSetupRole = Ack<MSG_TAG::PLAYER_SETUPROEL>;

using MsgDoShowMainMenu = Msg<MSG_TAG::PLAYER_UPDATELOGINTIME>;

struct MsgDoActionLog : Msg<MSG_TAG::PLAYER_ACTION_LOG> {
    // Starts as 0, which is no listed step, so the sender has to set it.
    playeractdef m_nActionID{};

    void Fields(auto& wire) { wire(m_nActionID); }
};

}  // namespace message
