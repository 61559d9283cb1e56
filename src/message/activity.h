// The activities: daily sign-in, free energy at noon and dusk, first-come tasks and invasions.
#pragma once

#include "message/msg_base.h"
#include "rules/activity/activity_records.h"

namespace message {

// Sign-in.

using MsgDoSignSign = Msg<MSG_TAG::SIGN_SIGN>;
using MsgAckSignSign = Ack<MSG_TAG::SIGN_SIGN>;

// The sign-in state, which ends after an id of 0.
struct MsgAckSignInfo : Ack<MSG_TAG::SIGN_SIGNINFO> {
    rules::SignInfo m_SignInfo;

    void Fields(auto& wire) {
        wire(m_SignInfo.m_nId);
        // When reading, the id tested here is the one that the line above has just taken from the
        // wire, so the two calls cannot be joined into one.
        if (m_SignInfo.m_nId != 0) wire(m_SignInfo.m_nTimes, m_SignInfo.m_nHasSigned, m_SignInfo.m_nNextType);
    }
};

using MsgAckSignRewardInfo = Ack<MSG_TAG::SIGN_REWARDINFO>;

// Free energy.

struct MsgAckFreeEnergyPushState : Ack<MSG_TAG::ACTIVITY_FREETOKEN_PUSHSTATE> {
    rules::FreeTokenStatus m_status;

    // These four travel in this order, whatever order the record declares them in.
    void Fields(auto& wire) {
        wire(m_status.m_nNoonState, m_status.m_nDuskState, m_status.m_nState, m_status.m_nNextTime);
    }
};

using MsgDoFreeEnergyGet = Msg<MSG_TAG::ACTIVITY_FREETOKEN_GET>;
using MsgDoFreeEnergyGetPast = Msg<MSG_TAG::ACTIVITY_FREETOKEN_GETPAST>;

// First-come tasks.

struct MsgAckFirstServedInfo : Ack<MSG_TAG::FIRSTSERVED_INFO> {
    static constexpr bool BODY_ON_FAILURE = true;

    rules::FirstServedInfo firstServedInfo;

    void Fields(auto& wire) {
        // A status of 0 is the whole body. The parts are then cleared, so that a record used
        // before does not keep old ones.
        wire(firstServedInfo.status);
        if (firstServedInfo.status == 0) {
            firstServedInfo.partinfomap.clear();
            return;
        }
        // The parts travel as a plain list without their map keys, since each carries its own id.
        // When reading, this copy is what gets filled.
        std::vector<rules::FirstServedPartInfo> parts;
        for (const auto& [id, part] : firstServedInfo.partinfomap) parts.push_back(part);
        // A part of id 0 is the id alone, and is not kept.
        wire.List(parts, int32_t{}, [&](rules::FirstServedPartInfo& part) {
            wire(part.id);
            if (part.id != 0) wire(part.status, part.constatmap);
        });
        // A writer is done here, and its map stays as it was.
        if (!wire.Reading()) return;
        // Rebuilds the map from what was read. Of two parts with one id the later holds: ids 3, 0,
        // 3 leave a single entry, the last.
        firstServedInfo.partinfomap.clear();
        for (rules::FirstServedPartInfo& part : parts)
            if (part.id != 0) firstServedInfo.partinfomap.insert_or_assign(part.id, std::move(part));
    }
};

struct MsgDoFirstServedReward : Msg<MSG_TAG::FIRSTSERVED_REWARD> {
    int32_t id = 0;  // The final reward's, or a part's.

    void Fields(auto& wire) { wire(id); }
};

using MsgAckFirstServedReward = Ack<MSG_TAG::FIRSTSERVED_REWARD>;

// Invasions.

struct MsgAckInvadeInfo : Ack<MSG_TAG::INVADE_INFO> {
    rules::InvadeInfo invadeInfo;

    void Fields(auto& wire) {
        wire(invadeInfo.playerId);
        // A player id of 0 ends the message, and the remaining fields keep the values they had.
        if (invadeInfo.playerId == 0) return;
        wire(invadeInfo.wave, invadeInfo.serialWave, invadeInfo.serialReward, invadeInfo.nextChallengeTime,
             invadeInfo.combatResult);
    }
};

using MsgDoInvadeChallenge = Msg<MSG_TAG::INVADE_CHALLENGE>;
using MsgAckInvadeChallenge = Ack<MSG_TAG::INVADE_CHALLENGE>;

using MsgDoInvadeFreshReward = Msg<MSG_TAG::INVADE_FRESHREWARD>;

// Unlike the challenge's reply, this one has a body: a single number.
struct MsgAckInvadeFreshReward : Ack<MSG_TAG::INVADE_FRESHREWARD> {
    int32_t serialReward = 0;

    void Fields(auto& wire) { wire(serialReward); }
};

}  // namespace message
