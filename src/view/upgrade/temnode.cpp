/*
 * Fills one requirement cell as it is constructed and passes taps to the caller if the cell is
 * enabled.
 */
#include "view/upgrade/temnode.h"

#include "view/common/label_colors.h"

namespace view::upgrade {
namespace {

constexpr Color SHORT{230, 19, 19};
constexpr Color ENOUGH{87, 230, 19};

}  // namespace

VTemnode::VTemnode(Picture icon, ClickFunc click, int32_t tmplId, int32_t needed, int64_t owned, bool enabled) {
    On("OnItemInfo", [enabled, click = std::move(click), tmplId, owned] {
        if (enabled) click(tmplId, owned);
    });
    AddLayout("ccb/upgrade/temnode.ccbi");
    m_anteil->SetVisible(enabled);
    if (icon) m_temicon->SetPicture(std::move(icon));
    m_anteil->SetText(fmt::format("{}/{}", owned, needed));
    // Owning exactly what is needed counts as enough: 5/5 is drawn in ENOUGH, 4/5 in SHORT.
    SetColors(*m_anteil, owned < needed ? SHORT : ENOUGH, kBlack, 2);
}

}  // namespace view::upgrade
