// The words that every screen uses, so that a screen need not say which floor each comes from.
#pragma once

#include "base/log.h"
#include "base/lookup.h"
#include "base/number.h"
#include "model/core/manager_base.h"
#include "platform/action/actions.h"
#include "platform/assets/assets.h"
#include "platform/scene/sprite.h"
#include "platform/ui.h"

namespace view {

using namespace platform;
using namespace common;
using namespace model;

// The touch priorities that all others are measured against. A lower number hears a touch first.
inline constexpr int MODAL_PRIORITY = -9999;
inline constexpr int SCROLL_PRIORITY = -1;
inline constexpr int TOUCH_PRIORITY = 1;

}  // namespace view
