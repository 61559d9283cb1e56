// Turns the server's battle start into a running field, reports its end and keeps what the battle's screens read.
#pragma once

#include "message/combat.h"
#include "model/core/manager_base.h"
#include "rules/combat/combat_field.h"

namespace model {

class CombatPresenter {
public:
    virtual ~CombatPresenter() = default;

    // The playback of a battle that is to be shown. The field keeps it.
    virtual std::shared_ptr<rules::CombatPlayback> CreatePlayback(rules::CombatField& field) = 0;
};

class CombatManager : public Manager<MGR_TAG::CAMERA>, private rules::CombatHost {
public:
    CombatManager();
    void InitMsgMap() override;

    rules::CombatContext BattleContext() const;
    // Gives up the current battle, if one runs, and starts this one.
    void StartCombat(rules::FieldStrategy strategy);

    // A report that was lost with the connection goes out again, since the battle screen has no other exit.
    void OnPlayerLogin();

    const rules::CombatConfig m_CombatConfig;
    // The running battle, or the last one. A screen that shows it keeps a copy, and abandons it when it goes.
    std::shared_ptr<rules::CombatField> m_curField;
    bool m_bAutoCombat = false;  // The player's choice, which outlasts the battle.

private:
    void OnCombatStart(const message::MsgAckStartCombat& push);
    void OnCombatEnd(const message::MsgAckCombatEnd& reply);
    void StartField(rules::FieldStrategy strategy);

    std::shared_ptr<rules::CombatPlayback> CreatePlayback(rules::CombatField& field) override;
    bool PrefersAutoCombat() const override { return m_bAutoCombat; }
    void AnnounceStart(rules::PLAY_TYPE type) override;
    void AskForStrategy(int64_t unitId) override;
    void Reseed() override;
    void CombatEnd(const rules::CombatField& field) override;
    void OpenResult() override;
    void Leave() override;

    rules::PLAY_TYPE m_nEndCombatType = rules::PLAY_TYPE::MANUAL_PLAY;
    std::optional<message::MsgDoCombatEnd> m_unansweredReport;
};

}  // namespace model
