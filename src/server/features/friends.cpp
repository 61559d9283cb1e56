/*
 * Keeps friendships and applications in a book shared by the players, while each player's Friends
 * remembers what that player's client was shown. Requests change the book, and Sync then compares
 * it with the shown sets and pushes the differences. This way a change made by another player
 * reaches the client by the same path as one's own.
 */
#include "server/features/friends.h"

#include "base/lookup.h"
#include "base/utf8.h"
#include "server/features/roster.h"

namespace server {

namespace {

// Of returns a reference, so the empty answer needs an object that outlives the call.
const std::set<int64_t> NOBODY;

// The result points into the map. Withdraw and Part erase a set once it is empty, so a caller must
// not hold the reference across them.
const std::set<int64_t>& Of(const std::map<int64_t, std::set<int64_t>>& map, int64_t playerId) {
    const auto found = map.find(playerId);
    return found == map.end() ? NOBODY : found->second;
}

}  // namespace

const std::set<int64_t>& FriendBook::FriendsOf(int64_t playerId) const {
    return Of(m_friends, playerId);
}

const std::set<int64_t>& FriendBook::ApplicantsTo(int64_t playerId) const {
    return Of(m_applications, playerId);
}

// Applying twice changes nothing, as the applicants form a set. Only the player asked is touched,
// for it is that list which grows.
void FriendBook::Apply(int64_t from, int64_t to) {
    m_applications[to].insert(from);
    GetWorld().Touch(to);
}

// Does nothing if there is no such application, which lets Deal withdraw in both directions
// without asking first.
void FriendBook::Withdraw(int64_t from, int64_t to) {
    if (auto found = m_applications.find(to); found != m_applications.end()) {
        found->second.erase(from);
        if (found->second.empty()) m_applications.erase(found);
    }
}

// The friendship is stored under both ids, so FriendsOf needs a single lookup; Part has to remove
// both entries again.
void FriendBook::Befriend(int64_t one, int64_t other) {
    m_friends[one].insert(other);
    m_friends[other].insert(one);
    GetWorld().Touch(one);
    GetWorld().Touch(other);
}

void FriendBook::Part(int64_t one, int64_t other) {
    for (auto [a, b] : {std::pair(one, other), std::pair(other, one)}) {
        if (auto found = m_friends.find(a); found != m_friends.end()) {
            found->second.erase(b);
            if (found->second.empty()) m_friends.erase(found);
        }
        GetWorld().Touch(a);
    }
}

Friends::Friends(Player& player) : Feature(player) {
    On(&Friends::Require);
    On(&Friends::Deal);
    On(&Friends::Search);
    On(&Friends::Visit);
    On(&Friends::Remove);
}

// A player missing from the roster is still described, by the id alone.
message::SimpleInfo Friends::Describe(int64_t playerId) const {
    const PublicRecord* record = Shared<Roster>().Find(playerId);
    if (!record) return {.m_nID = playerId};
    return {.m_nID = playerId, .m_sName = record->m_name, .m_nHeadID = record->m_headId, .m_nLevel = record->m_level};
}

// Sends the lists as last shown, not as the book has them now, so that the next Sync continues
// from what the client holds.
void Friends::PushLogin() {
    message::MsgAckFriendsPushLists push;
    for (int64_t id : m_shownFriends) {
        push.m_relations.m_records.push_back({id, m_visited.contains(id) ? 1 : 0});
        push.m_friends.m_records.push_back(Describe(id));
    }
    for (int64_t id : m_shownApps) push.m_applications.m_records.push_back(Describe(id));
    Push(push);
}

void Friends::Sync() {
    const std::set<int64_t> friends = Book().FriendsOf(PlayerId());
    const std::set<int64_t> applicants = Book().ApplicantsTo(PlayerId());
    // Loops over a copy, because erasing from the set being walked would invalidate the iterator.
    // With 1 and 2 shown and 2 and 3 in the book, Sync tells of 1 leaving and 3 arriving.
    for (int64_t id : std::set(m_shownApps)) {
        if (applicants.contains(id)) continue;
        m_shownApps.erase(id);
        Push(message::MsgAckFriendsPushReqChange{.m_bAdd = 0, .m_info = Describe(id)});
    }
    for (int64_t id : std::set(m_shownFriends)) {
        if (friends.contains(id)) continue;
        m_shownFriends.erase(id);
        // Forgets the visit along with the friend, so a renewed friendship starts as unvisited, as
        // the push for a new friend says.
        m_visited.erase(id);
        Push(message::MsgAckFriendsPushFrdChange{.m_bAdd = 0, .m_nRemovedID = id});
    }
    for (int64_t id : applicants) {
        if (!m_shownApps.insert(id).second) continue;
        Push(message::MsgAckFriendsPushReqChange{.m_bAdd = 1, .m_info = Describe(id)});
    }
    for (int64_t id : friends) {
        if (!m_shownFriends.insert(id).second) continue;
        Push(message::MsgAckFriendsPushFrdChange{.m_bAdd = 1, .m_relation = {id, 0}, .m_info = Describe(id)});
    }
}

// Asking oneself is refused like an unknown player. An application in the opposite direction is no
// obstacle, so two players can have asked each other; Deal clears both.
void Friends::Require(const message::MsgDoFriendsRequire& request) {
    Check(request.m_nID != PlayerId() && Shared<Roster>().Find(request.m_nID), UNKNOWN_PLAYER);
    Check(!Book().FriendsOf(PlayerId()).contains(request.m_nID), ALREADY_FRIENDS);
    Check(!Book().ApplicantsTo(request.m_nID).contains(PlayerId()), ALREADY_APPLIED);
    Book().Apply(PlayerId(), request.m_nID);
}

void Friends::Deal(const message::MsgDoFriendsDealRequire& request) {
    using message::FRIEND_DECISION;
    Check(request.m_nDeal == FRIEND_DECISION::ACCEPT || request.m_nDeal == FRIEND_DECISION::REFUSE, BAD_REQUEST);
    Check(Book().ApplicantsTo(PlayerId()).contains(request.m_nID), NO_SUCH_APPLICATION);
    Book().Withdraw(request.m_nID, PlayerId());
    // Whoever had asked the other as well needs no answer any more.
    Book().Withdraw(PlayerId(), request.m_nID);
    if (request.m_nDeal == FRIEND_DECISION::ACCEPT) Book().Befriend(PlayerId(), request.m_nID);
    Sync();
}

message::MsgAckFriendsSearch Friends::Search(const message::MsgDoFriendsSearch& request) {
    // The limit counts decoded characters, not bytes, so a name in a script of several bytes per
    // character is not cut short.
    Check(std::ssize(base::DecodeUtf8(request.m_sName)) <= message::MsgDoFriendsSearch::MAX_NAME_CHARACTERS,
          NAME_TOO_LONG);
    message::MsgAckFriendsSearch reply;
    for (const auto& [id, record] : Shared<Roster>().Records()) {
        if (reply.m_searchList.m_records.size() >= SEARCH_RESULTS) break;
        // Matches any part of the name, byte for byte and with regard to case. An empty search
        // text is found in every name, and the result limit then ends the list.
        if (id == PlayerId() || record.m_name.find(request.m_sName) == std::string::npos) continue;
        reply.m_searchList.m_records.push_back(Describe(id));
    }
    return reply;
}

message::MsgAckFriendsVisit Friends::Visit(const message::MsgDoFriendsVisit& request) {
    Check(Book().FriendsOf(PlayerId()).contains(request.m_nID), NOT_A_FRIEND);
    // The visit is remembered until the friendship ends; a repeated one gives the same reply.
    m_visited.insert(request.m_nID);
    return {.m_relation = {request.m_nID, 1}};
}

void Friends::Remove(const message::MsgDoFriendsDelete& request) {
    Check(Book().FriendsOf(PlayerId()).contains(request.m_nID), NOT_A_FRIEND);
    Book().Part(PlayerId(), request.m_nID);
    Sync();
}

}  // namespace server
