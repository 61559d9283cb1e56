/*
 * Fills a player's row from a record and turns its buttons into requests. UpdateInfo() keeps a
 * copy of the record, and the handlers read the id from that copy when tapped, so they follow
 * later updates. It writes to the layout's nodes, so the constructors load the layout first.
 */
#include "view/friend/friend_rows.h"

#include "view/ranger/ranger_looks.h"

namespace view::friends {

using message::FRIEND_DECISION;

void VNodeBase::UpdateInfo(const message::SimpleInfo& info) {
    m_plyInfo = info;
    ranger::ShowPortrait(*m_sprHead, info.m_nHeadID, rules::FRAMETYPE::HEAD);
    m_labelName->SetText(info.m_sName);
    m_labelLevel->SetText(ranger::LevelText(info.m_nLevel));
    m_labelSign->SetText(info.m_sMood);
}

VListNode::VListNode(const message::SimpleInfo& info) {
    On("OnVisit", [this] { SendMsg(message::MsgDoFriendsVisit{.m_nID = m_plyInfo.m_nID}); });
    On("OnDelete", [this] { SendMsg(message::MsgDoFriendsDelete{.m_nID = m_plyInfo.m_nID}); });
    AddLayout("ccb/friend/listnode.ccbi");
    UpdateInfo(info);
}

void VListNode::UpdateInfo(const message::SimpleInfo& info) {
    VNodeBase::UpdateInfo(info);
    // Decided anew at each update, so a record whose m_nVisit is no longer 1 enables the button
    // again.
    m_btnVisit->SetEnabled(info.m_nVisit != 1);
}

VApplyNode::VApplyNode(const message::SimpleInfo& info) {
    // Each handler takes its own copy of this lambda, which therefore outlives the constructor.
    const auto decide = [this](FRIEND_DECISION decision) {
        SendMsg(message::MsgDoFriendsDealRequire{.m_nID = m_plyInfo.m_nID, .m_nDeal = decision});
    };
    On("OnAccept", [decide] { decide(FRIEND_DECISION::ACCEPT); });
    On("OnRefuse", [decide] { decide(FRIEND_DECISION::REFUSE); });
    AddLayout("ccb/friend/applynode.ccbi");
    UpdateInfo(info);
}

VSearchNode::VSearchNode(const message::SimpleInfo& info) {
    On("OnVisit", [this] { SendMsg(message::MsgDoFriendsRequire{.m_nID = m_plyInfo.m_nID}); });
    AddLayout("ccb/friend/searchnode.ccbi");
    UpdateInfo(info);
}

}  // namespace view::friends
