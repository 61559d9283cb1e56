// Which tutorials the player has completed.
#pragma once

#include "message/guide.h"
#include "server/core/feature.h"

namespace server {

// The answer to a completion request whose id is not in the guide tree.
inline constexpr Result UNKNOWN_GUIDE{0x1A01};

class Guides : public Feature {
public:
    explicit Guides(Player& player);

    void Saved(Archive& save) override { save("words", m_progress); }
    void Create(Profile profile) override;
    void PushLogin() override;

private:
    message::MsgAckCompleteGuide Complete(const message::MsgDoCompleteGuide& request);

    // Guides are marked complete in it and none is unmarked.
    rules::GuideProgress m_progress;
};

}  // namespace server
