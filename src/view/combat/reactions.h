// The targets of one hit flinch, parry or dodge; the action goes on when the last of them is done.
#pragma once

#include "view/combat/combat_screen.h"
#include "view/combat/engine_wait.h"

namespace platform {
class Foresight;
}

namespace view::combat {

class Reactions : public EngineWait {
public:
    // The actor has at least one target.
    Reactions(const VCombat& screen, const rules::CombatUnit& actor, base::ResumeToken resume);

private:
    void React(VCombatUnit& target, bool hostile, Foresight& figures);

    size_t m_nPending;
};

}  // namespace view::combat
