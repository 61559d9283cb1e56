// The player's lineups as the server pushes them, and which positions are open.
#pragma once

#include "model/core/manager_base.h"
#include "rules/lineup/lineup.h"

namespace message {
struct MsgAckLineupPush;
}

namespace model {

class LineupManager : public Manager<MGR_TAG::LINEUP>, public rules::LineupTemplates {
public:
    using LINEUP_TYPE = rules::LINEUP_TYPE;

    LineupManager();
    void InitMsgMap() override;

    // Empty while that type has not arrived.
    rules::Lineup GetLineup(LINEUP_TYPE type = LINEUP_TYPE::NORMAL) const { return base::ValueOr(m_posInfo, type); }
    int64_t GetPower(LINEUP_TYPE type = LINEUP_TYPE::NORMAL) const { return base::ValueOr(m_powerInfo, type); }
    // The number of rangers in it.
    int GetLineupPop(LINEUP_TYPE type = LINEUP_TYPE::NORMAL) const;
    bool IsRangerAttend(int64_t rangerId, int32_t lineupMask = rules::ALL_LINEUPS) const;
    bool IsPosOpen(int32_t pos) const;
    // Whether an open position is empty while a ranger is free to take it.
    bool GetIsRedDot() const;

    std::map<LINEUP_TYPE, rules::Lineup> m_posInfo;
    // Summed when the lineup is pushed, not when a ranger's power changes.
    std::map<LINEUP_TYPE, int64_t> m_powerInfo;

    // A refused save raises no notification, but the one screen that draws ahead of the reply must hear of it.
    void OnSaveRefused(const base::Owner& owner, std::function<void()> listener) {
        m_onRefused = owner.Guard(std::move(listener));
    }

private:
    void OnSaveLineup(const message::Ack<MSG_TAG::LINEUP_SAVELINEUP>& reply);
    void OnPushLineup(const message::MsgAckLineupPush& push);
    void RefreshPower(LINEUP_TYPE type);

    std::function<void()> m_onRefused;
};

// Whether the lineup has an open position and a ranger free to take it: the dot of the buttons that lead there.
bool LineupHasRoom();

}  // namespace model
