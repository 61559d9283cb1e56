// The generator of particles and shakes, which must never take a draw from a battle's.
#pragma once

#include "base/random.h"
#include "platform/engine.h"

namespace platform {

inline base::Random& DecorationRandom() {
    struct Generator {
        base::Random random{1};
    };
    return Engine::Current().Service<Generator>().random;
}

}  // namespace platform
