// The base of a full-screen view's controller.
//
//   class VChapter : public VBase {
//   public:
//       static constexpr std::string_view NAME = "VChapter";
//       NodePtr create() override;
//   private:
//       OUTLET(Label, m_labelName);
//   };
#pragma once

#include "view/core/prelude.h"

namespace view {

class Screen : public LayoutOwner, public Listener {
public:
    ~Screen() override = default;

    // A class hides this to refuse an opening while the current screen is still whole.
    static bool MayOpen() { return true; }

    // Builds the screen while its open notification is being delivered. Null abandons the opening.
    virtual NodePtr create() = 0;
    // Another screen has replaced this one. Its listeners, and those of every widget in its tree, end by themselves
    // right after, even while it fades out.
    virtual void clear() {}
};

// Stands for a screen class where the class itself cannot: in the screen table and in VIEW_CHANGE.
struct ScreenClass {
    // Not unique. Music, transition and `m_curTag` go by it.
    std::string_view m_name;
    bool (*m_mayOpen)();
    std::shared_ptr<Screen> (*m_make)();
};

template <typename T>
const ScreenClass* ClassOf() {
    static constexpr ScreenClass screenClass{T::NAME, &T::MayOpen,
                                             []() -> std::shared_ptr<Screen> { return std::make_shared<T>(); }};
    return &screenClass;
}

}  // namespace view
