// Friends: applications from one player to another, friendships both ways, visits and the search for players.
#pragma once

#include "message/friends.h"
#include "server/core/feature.h"
#include "server/core/section.h"

namespace server {

inline constexpr Result UNKNOWN_PLAYER{0x2001};
inline constexpr Result ALREADY_FRIENDS{0x2002};
inline constexpr Result ALREADY_APPLIED{0x2003};
inline constexpr Result NO_SUCH_APPLICATION{0x2004};
inline constexpr Result NOT_A_FRIEND{0x2005};
inline constexpr Result NAME_TOO_LONG{0x2006};

// Who is whose friend, and who asked whom.
class FriendBook : public Section {
public:
    using Section::Section;
    void Saved(Archive& save) override { save("friends", m_friends)("applications", m_applications); }

    const std::set<int64_t>& FriendsOf(int64_t playerId) const;
    // The players who asked this one, in the order of their ids.
    const std::set<int64_t>& ApplicantsTo(int64_t playerId) const;

    void Apply(int64_t from, int64_t to);
    void Withdraw(int64_t from, int64_t to);
    void Befriend(int64_t one, int64_t other);
    void Part(int64_t one, int64_t other);

private:
    std::map<int64_t, std::set<int64_t>> m_friends;
    std::map<int64_t, std::set<int64_t>> m_applications;  // by the player asked
};

class Friends : public Feature {
public:
    static constexpr size_t SEARCH_RESULTS = 20;

    explicit Friends(Player& player);

    void Saved(Archive& save) override {
        save("shownFriends", m_shownFriends)("shownApps", m_shownApps)("visited", m_visited);
    }
    void CatchUp() override { Sync(); }
    void PushLogin() override;

    // Tells the client what changed in the book since it was last told.
    void Sync();

private:
    void Require(const message::MsgDoFriendsRequire& request);
    void Deal(const message::MsgDoFriendsDealRequire& request);
    message::MsgAckFriendsSearch Search(const message::MsgDoFriendsSearch& request);
    message::MsgAckFriendsVisit Visit(const message::MsgDoFriendsVisit& request);
    void Remove(const message::MsgDoFriendsDelete& request);

    message::SimpleInfo Describe(int64_t playerId) const;
    FriendBook& Book() const { return Shared<FriendBook>(); }

    std::set<int64_t> m_shownFriends;
    std::set<int64_t> m_shownApps;
    std::set<int64_t> m_visited;
};

}  // namespace server
