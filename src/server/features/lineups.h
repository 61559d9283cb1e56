// The player's lineup. Every kind of battle uses the normal one, so no other is kept.
#pragma once

#include "message/lineup.h"
#include "server/core/feature.h"

namespace server {

class Lineups : public Feature {
public:
    explicit Lineups(Player& player) : Feature(player) { On(&Lineups::Save); }
    void Saved(Archive& save) override { save("normal", m_lineup); }
    void Create(Profile profile) override;
    void PushLogin() override { PushLineup(); }

    // Never empty.
    const rules::Lineup& Lineup() const { return m_lineup; }
    void PushLineup() { Push(message::MsgAckLineupPush{.m_tRanger = m_lineup}); }

private:
    void Save(const message::MsgDoSaveLineup& request);
    void PutOn(int64_t rangerId, int32_t pos);
    void TakeOff(int64_t rangerId, int32_t pos);

    rules::Lineup m_lineup;
};

}  // namespace server
