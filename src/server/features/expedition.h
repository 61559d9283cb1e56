// The player's expedition: the run of the day along the path's points, the rangers with the hit points they carry
// from battle to battle, their places in the expedition's own lineup, and the opponent of the current point.
#pragma once

#include "message/expedition.h"
#include "rules/expedition/expedition_templates.h"
#include "rules/item/drop.h"
#include "server/core/feature.h"

namespace server {

class Expedition : public Feature {
public:
    explicit Expedition(Player& player);

    void Saved(Archive& save) override;
    void CatchUp() override;
    void PushLogin() override;

private:
    struct Carried {
        int32_t m_pos = 0;
        int32_t m_hp = 0;
        int32_t m_hasLineup = 0;

        void Saved(Archive& save) { save("pos", m_pos)("hp", m_hp)("in lineup", m_hasLineup); }
    };

    struct Foe {
        int32_t m_tmplId = 0;
        int32_t m_level = 0;
        int32_t m_hp = 0;

        void Saved(Archive& save) { save("template", m_tmplId)("level", m_level)("hp", m_hp); }
    };

    message::MsgAckExpeditionTrig Trigger(const message::MsgDoExpeditionTrig& request);
    void Reset(const message::MsgDoExpeditionReset&);
    void Arrange(const message::MsgDoExpeditionLineup& request);

    rules::Drops Won(int32_t point);
    void Lost(int32_t point);

    const rules::ExpeditionTemplates& Templates() const;
    int32_t RunsLeft() const;
    // The opponent of a battle point: a rival of the arena, the stronger the further along.
    void MeetOpponent();
    int32_t FullHp(int64_t rangerId) const;
    void PushInfo();
    void PushRangers();
    void PushEnemy();

    int64_t m_day = 0;
    int32_t m_today = 0;  // runs started today
    int32_t m_total = 0;
    int32_t m_step = 0;  // the current point; 0 before the first run
    std::map<int64_t, Carried> m_rangers;
    int64_t m_foeId = 0;  // 0: no opponent
    std::string m_foeName;
    int32_t m_foeLevel = 0;
    int32_t m_foeHead = 0;
    std::map<int32_t, Foe> m_foes;  // by position
};

}  // namespace server
