/*
 * Asks the engine's raster cache whether a picture is painted, or to paint it in advance, and does
 * neither when the picture is empty or frames are not drawn.
 */
#include "platform/scene/foresight.h"

#include "platform/engine.h"
#include "platform/graphics/raster_cache.h"

namespace platform {

bool IsPaintedAhead(const Picture& picture) {
    Engine& engine = Engine::Current();
    return !picture || !engine.IsDrawing() || engine.Rasters().IsPainted(picture.texture);
}

void PaintAhead(const Picture& picture, double scale) {
    Engine& engine = Engine::Current();
    if (!picture || !engine.IsDrawing() || !picture.texture->PaintsOnAnyThread()) return;
    RasterCache& rasters = engine.Rasters();
    rasters.PaintAhead(picture.texture, scale * rasters.OutputScale(), false, true);
}

}  // namespace platform
