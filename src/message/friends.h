// The messages about friends.
#pragma once

#include "message/msg_base.h"

namespace message {

// Asks that player to become a friend.
struct MsgDoFriendsRequire : Msg<MSG_TAG::FRIENDS_REQUIRE> {
    int64_t m_nID = 0;

    void Fields(auto& wire) { wire(m_nID); }
};

}  // namespace message
