// Pays a drop of any kind to the feature that keeps that kind.
#pragma once

#include "rules/item/drop.h"
#include "server/core/feature.h"

namespace server {

class Rewards : public Feature {
public:
    using Feature::Feature;

    // Gives what was paid: for a hero whom the player has already, that is shards. Ranger experience goes to each
    // ranger of the lineup.
    rules::Drop Grant(const rules::Drop& drop);
    rules::Drops Grant(const rules::Drops& drops);

private:
    rules::Drop GrantRanger(int32_t tmplId);
};

}  // namespace server
