// The player's friends, the applications of players who would be friends, and the last search for players.
#pragma once

#include "message/friends.h"
#include "model/core/manager_base.h"

namespace model {

using message::SimpleInfo;

class FriendManager : public Manager<MGR_TAG::FRIEND> {
public:
    // The kind of change that a list's notification carries, with the 1-based index.
    enum class UPDATE_TYPE : int32_t { UPDATE = 0, INSERT = 1, DELETE = 2 };

    using Record = std::shared_ptr<SimpleInfo>;

    void InitMsgMap() override;

    bool HasApplications() const { return !m_tAppList.empty(); }

    // Entry i - 1 has the index i; the maps hold the same records.
    std::vector<Record> m_tFriendsList;
    std::map<int64_t, Record> m_tFriendsMap;
    std::vector<Record> m_tAppList;
    std::map<int64_t, Record> m_tAppMap;
    std::vector<SimpleInfo> m_tSearchList;  // in the server's order

private:
    void OnAckSearch(const message::MsgAckFriendsSearch& reply);
    void OnAckVisit(const message::MsgAckFriendsVisit& reply);
    void OnAckPushLists(const message::MsgAckFriendsPushLists& push);
    void OnAckPushFrdChange(const message::MsgAckFriendsPushFrdChange& push);
    void OnAckPushReqChange(const message::MsgAckFriendsPushReqChange& push);
    void OnAckPushChange(const message::MsgAckFriendsPushChange& push);
    void OnAckChangeMood(const message::MsgAckFriendsChangeMood&) {}
};

}  // namespace model
