/*
 * Loads the skill templates and buff texts, and keeps a record of learned skills for each ranger.
 * Both the push of all records and the learn reply go through Store, which rebuilds the skills
 * from their templates and replaces the ranger's record whole. Holders of an older record
 * therefore keep its old values.
 */
#include "model/kungfu/kungfu_manager.h"

#include "base/log.h"
#include "message/kungfu.h"
#include "platform/scene/clip.h"

namespace model {

KungfuManager::KungfuManager() : KungfuTemplates(rules::LoadKungfuTemplates(ContentDir())) {
    const base::XmlNode buffs = LoadConfig("config/buff.xml");
    for (const base::XmlNode& row : buffs.Children("buff"))
        m_tBuff[row.Int("id")] = {row.Int("id"), row.Text("sname"), row.Text("sdesc")};
}

void KungfuManager::InitMsgMap() {
    HandleSuccess(&KungfuManager::OnKungfu);
    HandleSuccess(&KungfuManager::OnRangerLearnkf);
}

void KungfuManager::OnKungfu(const message::MsgAckRangerKungfus& push) {
    // The map's key is not used; Store files each record under its own ranger id.
    for (const auto& [rangerId, record] : push.mapRangerKf) Store(record);
}

void KungfuManager::OnRangerLearnkf(const message::MsgAckLearnKf& reply) {
    // Stored before the notification, so that its listeners read the new skills.
    Store(reply.knight);
    // A positive id means that another skill was forgotten; without a template for it the toast
    // uses a general phrase.
    if (reply.kfitemId > 0) {
        const rules::KungfuTmpl* forgotten = GetKungfuTmpl(reply.kfitemId);
        Ui().PopError(rangerName + "领悟了" + kfName + "却遗忘了" + (forgotten ? forgotten->m_sName : "一项技能"));
    } else {
        Ui().PopError(rangerName + "聪慧过人，领悟了" + kfName);
    }
    common::AddNotification(NOTIFY_TAG::KUNGFU_UPDATE);
}

void KungfuManager::Store(const rules::RangerKungfu& pushed) {
    auto record = std::make_shared<rules::RangerKungfu>(pushed);
    // The copied skills are dropped and built anew, so one with an unknown template is logged and
    // left out.
    record->m_tKungfu.clear();
    for (const auto& [id, skill] : pushed.m_tKungfu) {
        if (auto kungfu = CreateKungfuFromTmpl(skill.m_nTmplId, skill.m_nLvl)) {
            kungfu->m_nId = id;
            record->m_tKungfu[id] = std::move(*kungfu);
        } else {
            base::LogError("skill {} has the unknown template {}", id, skill.m_nTmplId);
        }
    }

    int32_t place = 0;
    for (const int64_t id : record->m_slotIdList) {
        // Counted before the lookup, so a slot without a known skill still takes its number: if
        // only the middle one of three ids is unknown, slots 1 and 3 are filled.
        ++place;
        if (const auto* kungfu = base::Find(record->m_tKungfu, id)) record->m_slotKfList[place] = kungfu->m_tmpl;
    }
    m_playerKungfu[pushed.m_nRangerID] = std::move(record);
}

RangerKungfuPtr KungfuManager::GetRangerKungfu(std::optional<int64_t> rangerId) const {
    return rangerId ? base::ValueOr(m_playerKungfu, *rangerId) : std::make_shared<const rules::RangerKungfu>();
}

platform::NodePtr KungfuManager::GetClippingNode(platform::SpritePtr icon) {
    auto mask = std::make_shared<platform::Sprite>("view/common/icon_bghei.png");
    // The mask must share the icon's lower-left anchor, or the two would not line up.
    mask->SetAnchor({0, 0});
    auto clip = std::make_shared<platform::StencilClip>(std::move(mask), 0.1, true);
    clip->AddChild(std::move(icon));
    return clip;
}

}  // namespace model
