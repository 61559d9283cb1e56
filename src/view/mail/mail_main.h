// The mailbox: the unclaimed letters by title, and the chosen one as its sender's speech, with its reward to claim.
#pragma once

#include "message/mail.h"
#include "view/common/new_table_view.h"
#include "view/core/view.h"

namespace view::mail {

class VMailMain : public VBase {
public:
    static constexpr std::string_view NAME = "VMailMain";

    NodePtr create() override;

    // Shows the letters or the empty mailbox, and the chosen letter.
    void UpdateInfo();
    // Chooses a position of the list, at most its last, and shows that letter.
    void FreshInfo(int index);

    int m_nIndex = 1;  // 0 while nothing can be chosen
    std::optional<message::MailInfo> mailInfo;
    Color fillColor = kBlack;
    Color strokeColor = kBlack;

private:
    void OnReceiveReward();
    void OnDetail() const;
    void ShowLetter(const message::MailInfo& letter);
    std::string RewardText(const message::MailInfo& letter) const;

    NewTableViewPtr m_list;

    OUTLET(ScrollView, m_mailListScroll);
    OUTLET(Label, m_viewTip);
    OUTLET(Node, m_infoNode);
    OUTLET(Node, m_nothingNode);
    OUTLET(Sprite, m_npcSprite);
    OUTLET(Label, m_npcName);
    OUTLET(Node, m_talkFrame);
    OUTLET(ScrollView, m_contentScroll);
    OUTLET(Label, m_contentTTF);
    OUTLET(Sprite, m_rewardIcon);
    OUTLET(Label, m_rewardName);
    OUTLET(MenuItem, m_viewDetialMenu);
    OUTLET(Node, m_detailMenu);
};

}  // namespace view::mail
