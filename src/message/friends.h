// Friends, applications and the search for players.
//
// A record that begins with a player id ends right after an id of 0: it is absent, and a list skips it.
#pragma once

#include <memory>

#include "message/msg_base.h"

namespace message {

struct SimpleInfo {
    int64_t m_nID = 0;
    std::string m_sName;
    int32_t m_nHeadID = 0;
    int32_t m_nLevel = 0;
    std::string m_sMood;
    int32_t m_nVisit = 0;   // kept by the client: 1 once visited
    int32_t m_nIndex = -1;  // kept by the client: the position in the list that holds it

    bool IsPresent() const { return m_nID != 0; }

    void Fields(auto& wire) {
        wire(m_nID);
        if (IsPresent()) wire(m_sName, m_nHeadID, m_nLevel, m_sMood);
    }
};

// Between the player and a friend.
struct Relation {
    int64_t m_nID = 0;
    int32_t m_nVisit = 0;

    bool IsPresent() const { return m_nID != 0; }

    void Fields(auto& wire) {
        wire(m_nID);
        if (IsPresent()) wire(m_nVisit);
    }
};

// An int32 count and the records, without the absent ones.
template <typename Record>
struct PresentList {
    std::vector<Record> m_records;

    void Fields(auto& wire) {
        wire(m_records);
        if (wire.Reading()) std::erase_if(m_records, [](const Record& record) { return !record.IsPresent(); });
    }
};

struct MsgDoFriendsRequire : Msg<MSG_TAG::FRIENDS_REQUIRE> {
    int64_t m_nID = 0;

    void Fields(auto& wire) { wire(m_nID); }
};
using MsgAckFriendsRequire = Ack<MSG_TAG::FRIENDS_REQUIRE>;

enum class FRIEND_DECISION : int32_t { ACCEPT = 1, REFUSE = 2 };

struct MsgDoFriendsDealRequire : Msg<MSG_TAG::FRIENDS_DEALREQUIRE> {
    int64_t m_nID = 0;
    FRIEND_DECISION m_nDeal = FRIEND_DECISION::ACCEPT;

    void Fields(auto& wire) { wire(m_nID, m_nDeal); }
};
using MsgAckFriendsDealRequire = Ack<MSG_TAG::FRIENDS_DEALREQUIRE>;

struct MsgDoFriendsSearch : Msg<MSG_TAG::FRIENDS_SEARCH> {
    static constexpr int MAX_NAME_CHARACTERS = 22;  // what the search box holds

    std::string m_sName;  // empty: whoever the server suggests

    void Fields(auto& wire) { wire(m_sName); }
};

struct MsgAckFriendsSearch : Ack<MSG_TAG::FRIENDS_SEARCH> {
    PresentList<SimpleInfo> m_searchList;

    void Fields(auto& wire) { wire(m_searchList); }
};

struct MsgDoFriendsVisit : Msg<MSG_TAG::FRIENDS_VISIT> {
    int64_t m_nID = 0;

    void Fields(auto& wire) { wire(m_nID); }
};

struct MsgAckFriendsVisit : Ack<MSG_TAG::FRIENDS_VISIT> {
    Relation m_relation;

    void Fields(auto& wire) { wire(m_relation); }
};

struct MsgDoFriendsDelete : Msg<MSG_TAG::FRIENDS_DELETE> {
    int64_t m_nID = 0;

    void Fields(auto& wire) { wire(m_nID); }
};
using MsgAckFriendsDelete = Ack<MSG_TAG::FRIENDS_DELETE>;

struct MsgAckFriendsPushLists : Ack<MSG_TAG::FRIENDS_PUSHLIST> {
    PresentList<Relation> m_relations;
    PresentList<SimpleInfo> m_friends;
    PresentList<SimpleInfo> m_applications;

    void Fields(auto& wire) { wire(m_relations, m_friends, m_applications); }
};

struct MsgDoFriendsChangeMood : Msg<MSG_TAG::FRIENDS_CHANGEMOOD> {
    std::string m_sMood;

    void Fields(auto& wire) { wire(m_sMood); }
};

struct MsgAckFriendsChangeMood : Ack<MSG_TAG::FRIENDS_CHANGEMOOD> {
    static constexpr bool BODY_ON_FAILURE = true;
    SimpleInfo m_info;

    void Fields(auto& wire) { wire(m_info); }
};

// A friend added (with the friendship and the friend's record) or removed (by id).
struct MsgAckFriendsPushFrdChange : Ack<MSG_TAG::FRIENDS_PUSHFRDCHANGE> {
    static constexpr bool BODY_ON_FAILURE = true;
    int32_t m_bAdd = 0;
    Relation m_relation;
    SimpleInfo m_info;
    int64_t m_nRemovedID = 0;

    void Fields(auto& wire) {
        wire(m_bAdd);
        if (m_bAdd > 0) {
            wire(m_relation, m_info);
        } else {
            wire(m_nRemovedID);
        }
    }
};

// An application added or withdrawn.
struct MsgAckFriendsPushReqChange : Ack<MSG_TAG::FRIENDS_PUSHREQCHANGE> {
    static constexpr bool BODY_ON_FAILURE = true;
    int32_t m_bAdd = 0;
    SimpleInfo m_info;

    void Fields(auto& wire) { wire(m_bAdd, m_info); }
};

// A player's changed record.
struct MsgAckFriendsPushChange : Ack<MSG_TAG::FRIENDS_PUSHSIMCHANGE> {
    static constexpr bool BODY_ON_FAILURE = true;
    SimpleInfo m_info;

    void Fields(auto& wire) { wire(m_info); }
};

}  // namespace message
