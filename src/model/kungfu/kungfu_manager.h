// The skill templates, and the skills that the player's rangers have learned.
#pragma once

#include "model/core/manager_base.h"
#include "platform/scene/sprite.h"
#include "rules/kungfu/kungfu_templates.h"
#include "rules/kungfu/ranger_kungfu.h"

namespace message {
struct MsgAckRangerKungfus;
struct MsgAckLearnKf;
}  // namespace message

namespace model {

struct BuffName {
    int32_t m_nId = 0;
    std::string m_sName;
    std::string m_sDesc;
};

using RangerKungfuPtr = std::shared_ptr<const rules::RangerKungfu>;

class KungfuManager : public Manager<MGR_TAG::KUNGFU>, public rules::KungfuTemplates {
public:
    KungfuManager();
    void InitMsgMap() override;

    // Null when the ranger has no record; an empty record when no ranger is named.
    RangerKungfuPtr GetRangerKungfu(std::optional<int64_t> rangerId = std::nullopt) const;
    const BuffName* GetBuff(int32_t buffId) const { return base::Find(m_tBuff, buffId); }
    // Cuts a skill icon, anchored at its lower-left corner, to a disc.
    static platform::NodePtr GetClippingNode(platform::SpritePtr icon);

    std::map<int64_t, RangerKungfuPtr> m_playerKungfu;
    std::map<int32_t, BuffName> m_tBuff;
    // For the toast of the learn reply; the screen that sends the request writes them.
    std::string kfName;
    std::string rangerName;

private:
    void OnKungfu(const message::MsgAckRangerKungfus& push);
    void OnRangerLearnkf(const message::MsgAckLearnKf& reply);
    void Store(const rules::RangerKungfu& pushed);
};

}  // namespace model
