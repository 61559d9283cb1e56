// The expedition as the server pushes it: the progress of the run, the rangers with the hit points they carry and
// their places in the expedition's own lineup, and the current opponent; with the path of "config/expedition.xml".
#pragma once

#include "message/expedition.h"
#include "model/core/manager_base.h"
#include "model/ranger/ranger_manager.h"
#include "rules/expedition/expedition_templates.h"

namespace model {

// Shows what an opened chest gave. The view floor implements it.
class ExpeditionPresenter {
public:
    virtual ~ExpeditionPresenter() = default;
    virtual void ShowChest(const message::ExpeditionTrigList& list) = 0;
};

class ExpeditionManager : public Manager<MGR_TAG::EXPEDITION>,
                          public rules::ExpeditionTemplates,
                          public ExpeditionRoster {
public:
    enum class SAVE_TYPE { PUT = 1, TAKE_OFF = 2 };

    ExpeditionManager();
    void InitMsgMap() override;

    // The records that stand in the lineup, by position, and how many they are.
    std::pair<std::map<int32_t, message::ExpeditionRanger>, int> GteLineupList() const;
    bool IsRangerAttend(int64_t nRangerID) const override;
    // Moves a ranger locally, for the lineup screen to send when it closes. A ranger without a record moves nobody.
    void setSaveLineup(int64_t rid, SAVE_TYPE type, int32_t pos);
    // The silver and hero coins of a point; 0 and 0 for a point without a template.
    std::pair<double, int32_t> getCurrency(int32_t stageId) const;
    // The runs left today; it may be negative.
    int32_t getChallengeTimes() const;

    std::optional<message::ExpeditionInfo> m_tExpeditionInfo;  // none before the first push
    std::map<int64_t, message::ExpeditionRanger> m_tRangerMap;
    std::optional<message::ExpeditionEnemy> m_tExpeditionEnemy;
    int32_t m_nPreChallengeId = 1;  // where the figure stands on the map

private:
    void ExpeditionTrig(const message::MsgAckExpeditionTrig& reply);
    void ExpeditionReset(const message::MsgAckExpeditionReset& reply);
    void ExpeditionInfo(const message::MsgAckExpeditionInfo& push);
    void ExpeditionRanger(const message::MsgAckExpeditionRanger& push);
    void ExpeditionEnemy(const message::MsgAckExpeditionEnemy& push);
};

}  // namespace model
