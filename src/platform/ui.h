// Everything that a screen built from a layout commonly needs.
#pragma once

#include "platform/control/edit_box.h"
#include "platform/control/menu.h"
#include "platform/control/table_view.h"
#include "platform/layout/layout_owner.h"
#include "platform/layout/theme.h"
#include "platform/scene/nine_slice.h"
#include "platform/scene/progress_bar.h"
#include "platform/text/label.h"
