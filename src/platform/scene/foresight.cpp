#include "platform/scene/foresight.h"

#include "platform/engine.h"
#include "platform/graphics/raster_cache.h"

namespace platform {

bool IsPaintedAhead(const Picture& picture) {
    Engine& engine = Engine::Current();
    return !picture || !engine.IsDrawing() || engine.Rasters().IsPainted(picture.texture);
}

}  // namespace platform
