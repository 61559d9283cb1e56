// The one include of a screen or popup: the bases, the view manager and the dialogs.
#pragma once

#include "view/common/base_view.h"
#include "view/common/dialogs.h"
#include "view/core/view_manager.h"
#include "view/core/widget.h"
