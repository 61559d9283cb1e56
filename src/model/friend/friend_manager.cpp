/*
 * Mirrors the server's friend and application lists and tells the screens which row changed. Each
 * list is a vector for display order and a map for lookup by player id, and both hold the same
 * shared records. Append, Remove and Replace change the two together and return the 1-based index
 * that the notification carries. A full push rebuilds both lists, while the later pushes and the
 * visit reply change single records.
 */
#include "model/friend/friend_manager.h"

namespace model {

namespace {

using Record = FriendManager::Record;
using UPDATE_TYPE = FriendManager::UPDATE_TYPE;

// Gives the new record its index.
int32_t Append(std::vector<Record>& list, std::map<int64_t, Record>& map, Record record) {
    // A fourth record gets index 4, which is also the size returned after the push. The map takes
    // its copy of the pointer before the list moves it away.
    record->m_nIndex = static_cast<int32_t>(list.size()) + 1;
    map.insert_or_assign(record->m_nID, record);
    list.push_back(std::move(record));
    return static_cast<int32_t>(list.size());
}

// The former index, or none for a player who is not listed. The records after it move up.
std::optional<int32_t> Remove(std::vector<Record>& list, std::map<int64_t, Record>& map, int64_t id) {
    const auto found = map.find(id);
    if (found == map.end()) return std::nullopt;
    // The index is read before the erase, which invalidates the iterator.
    const int32_t index = found->second->m_nIndex;
    map.erase(found);
    std::erase_if(list, [id](const Record& record) { return record->m_nID == id; });
    // Renumbering writes through the shared pointers, so the map's records follow. Removing index
    // 2 of 4 turns 3 and 4 into 2 and 3, and 2 is returned for the row to delete.
    for (size_t i = 0; i < list.size(); ++i) list[i]->m_nIndex = static_cast<int32_t>(i) + 1;
    return index;
}

// The listed copy takes the pushed fields and keeps its own visit flag and position.
std::optional<int32_t> Replace(std::vector<Record>& list, std::map<int64_t, Record>& map, const SimpleInfo& info) {
    const auto found = map.find(info.m_nID);
    if (found == map.end()) return std::nullopt;
    auto record = std::make_shared<SimpleInfo>(info);
    record->m_nVisit = found->second->m_nVisit;
    record->m_nIndex = found->second->m_nIndex;
    // The map and the list must both receive this same new record; if one kept the old pointer,
    // later renumbering through the list would no longer reach the map.
    found->second = record;
    for (Record& listed : list)
        if (listed->m_nID == info.m_nID) listed = record;
    return record->m_nIndex;
}

}  // namespace

void FriendManager::InitMsgMap() {
    HandleRefusal(MSG_TAG::FRIENDS_REQUIRE);
    HandleRefusal(MSG_TAG::FRIENDS_DEALREQUIRE);
    HandleSuccess(&FriendManager::OnAckSearch);
    HandleSuccess(&FriendManager::OnAckVisit);
    HandleRefusal(MSG_TAG::FRIENDS_DELETE);
    HandleSuccess(&FriendManager::OnAckPushLists);
    HandleSuccess(&FriendManager::OnAckChangeMood);
    HandleSuccess(&FriendManager::OnAckPushFrdChange);
    HandleSuccess(&FriendManager::OnAckPushReqChange);
    HandleSuccess(&FriendManager::OnAckPushChange);
}

void FriendManager::OnAckPushLists(const message::MsgAckFriendsPushLists& push) {
    std::map<int64_t, int32_t> visits;
    // Visit flags arrive in the relations, apart from the friends' own data, so they are gathered
    // by id before the friend records are built.
    for (const message::Relation& relation : push.m_relations.m_records) visits[relation.m_nID] = relation.m_nVisit;
    m_tFriendsList.clear();
    m_tFriendsMap.clear();
    for (const SimpleInfo& info : push.m_friends.m_records) {
        auto record = std::make_shared<SimpleInfo>(info);
        record->m_nVisit = base::ValueOr(visits, info.m_nID);
        Append(m_tFriendsList, m_tFriendsMap, std::move(record));
    }
    m_tAppList.clear();
    m_tAppMap.clear();
    for (const SimpleInfo& info : push.m_applications.m_records) {
        auto record = std::make_shared<SimpleInfo>(info);
        // Applicants have no relation to take a visit flag from, so whatever the pushed info holds
        // is cleared.
        record->m_nVisit = 0;
        Append(m_tAppList, m_tAppMap, std::move(record));
    }
}

void FriendManager::OnAckSearch(const message::MsgAckFriendsSearch& reply) {
    m_tSearchList = reply.m_searchList.m_records;
    common::AddNotification(NOTIFY_TAG::FRIEND_SEARCHLIST_UPDATE);
}

void FriendManager::OnAckVisit(const message::MsgAckFriendsVisit& reply) {
    const Record* found = base::Find(m_tFriendsMap, reply.m_relation.m_nID);
    if (!reply.m_relation.IsPresent() || !found) return;
    // Records are replaced, not changed: a row may still hold the one before.
    auto visited = std::make_shared<SimpleInfo>(**found);
    visited->m_nVisit = reply.m_relation.m_nVisit;
    // The index is 1-based, hence the minus 1. This relies on Remove having renumbered the list
    // after each deletion, as at() throws for an index past the end.
    m_tFriendsList.at(visited->m_nIndex - 1) = visited;
    m_tFriendsMap.insert_or_assign(visited->m_nID, visited);
    common::AddNotification(NOTIFY_TAG::FRIEND_INFO_UPDATE, UPDATE_TYPE::UPDATE, visited->m_nIndex);
}

void FriendManager::OnAckPushFrdChange(const message::MsgAckFriendsPushFrdChange& push) {
    if (push.m_bAdd > 0) {
        // An addition needs both parts: the info gives the player's data, and the relation
        // overrides its id and visit flag. A removal needs neither, only the removed id, and an id
        // that is not listed sends no notification.
        if (!push.m_relation.IsPresent() || !push.m_info.IsPresent()) return;
        auto record = std::make_shared<SimpleInfo>(push.m_info);
        record->m_nID = push.m_relation.m_nID;
        record->m_nVisit = push.m_relation.m_nVisit;
        const int32_t index = Append(m_tFriendsList, m_tFriendsMap, std::move(record));
        common::AddNotification(NOTIFY_TAG::FRIEND_INFO_UPDATE, UPDATE_TYPE::INSERT, index);
    } else if (const auto index = Remove(m_tFriendsList, m_tFriendsMap, push.m_nRemovedID)) {
        common::AddNotification(NOTIFY_TAG::FRIEND_INFO_UPDATE, UPDATE_TYPE::DELETE, *index);
    }
}

void FriendManager::OnAckPushReqChange(const message::MsgAckFriendsPushReqChange& push) {
    // Unlike the friend change, a removal here also takes its id from the info, so the info is
    // required in both directions.
    if (!push.m_info.IsPresent()) return;
    if (push.m_bAdd > 0) {
        const int32_t index = Append(m_tAppList, m_tAppMap, std::make_shared<SimpleInfo>(push.m_info));
        common::AddNotification(NOTIFY_TAG::FRIEND_APPLY_UPDATE, UPDATE_TYPE::INSERT, index);
    } else if (const auto index = Remove(m_tAppList, m_tAppMap, push.m_info.m_nID)) {
        common::AddNotification(NOTIFY_TAG::FRIEND_APPLY_UPDATE, UPDATE_TYPE::DELETE, *index);
    }
}

void FriendManager::OnAckPushChange(const message::MsgAckFriendsPushChange& push) {
    if (!push.m_info.IsPresent()) return;
    // The push does not say which list the player is in, so both are tried, and each one that
    // holds the player reports its own index.
    if (const auto index = Replace(m_tAppList, m_tAppMap, push.m_info))
        common::AddNotification(NOTIFY_TAG::FRIEND_APPLY_UPDATE, UPDATE_TYPE::UPDATE, *index);
    if (const auto index = Replace(m_tFriendsList, m_tFriendsMap, push.m_info))
        common::AddNotification(NOTIFY_TAG::FRIEND_INFO_UPDATE, UPDATE_TYPE::UPDATE, *index);
}

}  // namespace model
