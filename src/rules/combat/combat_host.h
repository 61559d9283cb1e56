// What a battle asks of the program around it.
#pragma once

#include "rules/combat/combat_playback.h"

namespace rules {

class CombatField;

// As it stands, this is the host of a battle that nobody watches and nobody is told of.
class CombatHost {
public:
    virtual ~CombatHost() = default;

    // Asked for every play type but AUTO_RECORD. The field keeps the playback.
    virtual std::shared_ptr<CombatPlayback> CreatePlayback(CombatField&) { return nullptr; }
    // The player's standing choice, with which a MANUAL_PLAY battle begins.
    virtual bool PrefersAutoCombat() const { return false; }

    virtual void AnnounceStart(PLAY_TYPE) {}
    // A scripted battle waits, after this unit's action, for `CombatField::SetStrategy`.
    virtual void AskForStrategy(int64_t /*unitId*/) {}

    // Takes the generator off the battle's sequence.
    virtual void Reseed() {}
    // Reports the result and the round counter to the server.
    virtual void CombatEnd(const CombatField&) {}
    virtual void OpenResult() {}
    virtual void Leave() {}
};

}  // namespace rules
