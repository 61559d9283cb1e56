// Draws the scene as a window would show it once its pictures have settled.
#pragma once

#include "platform/engine.h"
#include "platform/graphics/raster_cache.h"

namespace bench {

inline const platform::Image& DrawSettled() {
    platform::Engine& engine = platform::Engine::Current();
    const platform::Image& frame = engine.Render();
    return engine.Rasters().IsSettled() ? frame : engine.Render();
}

}  // namespace bench
