#include "model/mail/mail_manager.h"

#include <algorithm>

#include "model/item/item_manager.h"
#include "rules/ranger/quality_color.h"

namespace model {

MailManager::MailManager() : m_tMailTmplMap(rules::LoadMailTemplates(ContentDir())) {}

void MailManager::InitMsgMap() {
    HandleSuccess(&MailManager::OnPush);
    HandleSuccess(&MailManager::OnReceiveReward);
}

void MailManager::OnPush(const message::MsgAckMailInfo& push) {
    for (const auto& [id, letter] : push.mailMap) {
        if (letter.status == static_cast<int32_t>(MAIL_STATUS::RECEIVE)) {
            m_tMailMap.erase(id);
        } else {
            m_tMailMap.insert_or_assign(id, letter);
        }
    }
    RefreshMailList();
    // At once, so that whoever reads the list in this frame reads the new one.
    common::DispatchNotification(NOTIFY_TAG::MAIL_MAIN_REFRESH);
}

void MailManager::RefreshMailList() {
    m_tIndexMailMap.clear();
    for (const auto& [id, letter] : m_tMailMap)
        if (letter.status == static_cast<int32_t>(MAIL_STATUS::NOTRECEIVE)) m_tIndexMailMap.push_back(letter);
    // The map gives them by id, and the sort is stable: so the letter id decides last.
    std::ranges::stable_sort(m_tIndexMailMap, [](const MailInfo& a, const MailInfo& b) {
        const bool aFromServer = a.mailType != 0;
        const bool bFromServer = b.mailType != 0;
        if (aFromServer != bFromServer) return aFromServer;
        return !aFromServer && a.tmplId < b.tmplId;
    });
}

void MailManager::OnReceiveReward(const message::MsgAckReceiveReward&) {
    PopupItemInfo row{
        .m_name = m_sRewardDesc, .m_cor1 = m_sRewardFillColor, .m_cor2 = m_sRewardStroke, .m_itmeid = m_nItemId};
    if (const auto* item = FindModel<ItemManager>().GetItemTmpl(m_nItemId)) {
        const rules::QualityColor& quality = rules::GetQualityColor(item->m_nQuality);
        row.m_cor1 = quality.color;
        row.m_cor2 = quality.stroke;
    }
    Ui().PushRewards({row});
    // The letter stays listed until the server's next push reports it claimed.
}

}  // namespace model
