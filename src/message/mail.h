// The letters of the mailbox, and claiming their rewards.
#pragma once

#include <map>

#include "message/msg_base.h"

namespace message {

// A letter of a template carries no texts; one that the server wrote carries its own.
struct MailInfo {
    int32_t id = 0;
    int32_t tmplId = 0;      // 0 for a letter that the server wrote
    int64_t mailType = 0;    // 0 for a letter from a template
    int32_t status = 0;      // rules::MAIL_STATUS
    int32_t rewardType = 0;  // rules::DROP_TYPE
    int32_t rewardId = 0;
    int32_t rewardValue = 0;
    int32_t headId = 0;
    std::string name;
    std::string title;
    std::string content;

    bool HasOwnTexts() const { return mailType != 0 && tmplId == 0; }

    void Fields(auto& wire) {
        wire(id, tmplId, mailType, status, rewardType, rewardId, rewardValue);
        if (HasOwnTexts()) wire(headId, name, title, content);
    }
};

// What changed in the mailbox, by letter id: of two records with one id, the later holds.
struct MsgAckMailInfo : Ack<MSG_TAG::MAIL_PUSH_INFO> {
    std::map<int32_t, MailInfo> mailMap;

    void Fields(auto& wire) {
        std::vector<MailInfo> letters;
        for (const auto& [id, letter] : mailMap) letters.push_back(letter);
        wire(letters);
        if (!wire.Reading()) return;
        mailMap.clear();
        for (MailInfo& letter : letters) mailMap.insert_or_assign(letter.id, std::move(letter));
    }
};

struct MsgDoReceiveReward : Msg<MSG_TAG::MAIL_REVEIVE_REWARD> {
    int32_t m_nID = 0;  // the letter

    void Fields(auto& wire) { wire(m_nID); }
};

using MsgAckReceiveReward = Ack<MSG_TAG::MAIL_REVEIVE_REWARD>;

}  // namespace message
