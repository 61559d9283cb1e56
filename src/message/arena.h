// The arena's messages.
#pragma once

#include "message/msg_base.h"

namespace message {

// Asks for the three opponents.
using MsgDoInfoEnemy = Msg<MSG_TAG::ARENA_INFO_ENEMY>;

}  // namespace message
