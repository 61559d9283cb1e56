// The captives that the player holds. The stand-in catches none, so the list it pushes at login stays empty.
#pragma once

#include "message/captive.h"
#include "server/core/feature.h"

namespace server {

class Captives : public Feature {
public:
    using Feature::Feature;
    void PushLogin() override { Push(message::MsgAckCaptive{}); }
};

}  // namespace server
