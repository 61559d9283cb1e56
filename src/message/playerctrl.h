// Viewing another player, and changing one's own head.
#pragma once

#include "message/msg_base.h"
#include "rules/player/player_view_info.h"

namespace message {

// An empty record ends with its id.
inline void Fields(Wire& wire, rules::RangerViewInfo& ranger) {
    wire(ranger.id);
    if (ranger.id == 0) return;
    wire(ranger.tmplid, ranger.level, ranger.power, ranger.index, ranger.relationskill, ranger.equipmentmap,
         ranger.kungfumap, ranger.attrmap);
}

inline void Fields(Wire& wire, rules::PlayerViewInfo& player) {
    wire(player.id, player.level, player.officer, player.power, player.friendnum, player.viplevel, player.headid,
         player.name, player.rangermap);
    std::erase_if(player.rangermap, [](const rules::RangerViewInfo& ranger) { return ranger.id == 0; });
}

struct MsgDoViewPlayer : Msg<MSG_TAG::PLAYERCTRL_VIEW_PLAYER> {
    int64_t pid = 0;

    void Fields(auto& wire) { wire(pid); }
};

struct MsgAckViewPlayer : Ack<MSG_TAG::PLAYERCTRL_VIEW_PLAYER> {
    rules::PlayerViewInfo playerInfo;

    void Fields(auto& wire) { wire(playerInfo); }
};

struct MsgDoChangeHead : Msg<MSG_TAG::PLAYERCTRL_CHANGE_HEAD> {
    int64_t headid = 0;  // the hero's sort id, for which the server chooses the head

    void Fields(auto& wire) { wire(headid); }
};

using MsgAckChangeHead = Ack<MSG_TAG::PLAYERCTRL_CHANGE_HEAD>;

}  // namespace message
