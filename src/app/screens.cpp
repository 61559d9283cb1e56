#include "app/tables.h"
#include "view/core/view_manager.h"

namespace app {

// Of two classes with one name, the later binding's transition holds for both.
void BindScreens([[maybe_unused]] view::ViewManager& views) {
    using namespace view;
    using enum NOTIFY_TAG;
}

}  // namespace app
