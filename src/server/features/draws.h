// Recruiting: free draws on their timers, paid single draws and ten draws from the recruit packs.
#pragma once

#include "message/drawranger.h"
#include "server/core/feature.h"
#include "server/features/draw_tables.h"

namespace server {

inline constexpr Result NO_SUCH_PACK{0x2B01};
inline constexpr Result NO_SUCH_DRAW{0x2B02};

class Draws : public Feature {
public:
    explicit Draws(Player& player);
    void Create(Profile profile) override;
    void CatchUp() override;

private:
    message::MsgAckDrawRanger Draw(const message::MsgDoDrawRanger& request);
    // Charges the draw, or counts it as today's free one.
    void Pay(int32_t packId, int32_t drawType);
    rules::Drop Pick(const DrawPool& pool);
    // Pays the drop, and tells it as the client expects: a ranger owned already comes as his shards.
    message::DrawResult Grant(const rules::Drop& drop);
};

}  // namespace server
