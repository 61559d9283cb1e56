// The mailbox: every letter that the server pushed, and the unclaimed ones in the order in which they are shown.
#pragma once

#include "base/color.h"
#include "message/mail.h"
#include "model/core/manager_base.h"
#include "rules/mail/mail_templates.h"

namespace model {

using message::MailInfo;
using rules::MAIL_STATUS;
using rules::MailTmpl;

class MailManager : public Manager<MGR_TAG::MAIL> {
public:
    MailManager();
    void InitMsgMap() override;

    // Letters of the server first, then by template; letters that would tie keep the order of their ids.
    void RefreshMailList();
    // The template that a letter names, or null.
    const MailTmpl* TemplateOf(const MailInfo& letter) const { return base::Find(m_tMailTmplMap, letter.tmplId); }
    bool HasUnclaimedMail() const { return !m_tIndexMailMap.empty(); }

    rules::MailTemplates m_tMailTmplMap;
    std::map<int32_t, MailInfo> m_tMailMap;  // by letter id
    std::vector<MailInfo> m_tIndexMailMap;   // the unclaimed letters; position i is entry i - 1

    // The claim under way, which the mail screen writes before it sends one.
    std::string m_sRewardDesc;
    int32_t m_nItemId = 0;
    base::Color m_sRewardFillColor{255, 255, 255};
    base::Color m_sRewardStroke{255, 255, 255};

private:
    void OnPush(const message::MsgAckMailInfo& push);
    void OnReceiveReward(const message::MsgAckReceiveReward& reply);
};

}  // namespace model
