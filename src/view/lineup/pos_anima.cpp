/*
 * Draws a position's ranger and, as a coloured percentage, what the terrain adds to or takes from
 * its power.
 */
#include "view/lineup/pos_anima.h"

#include "view/ranger/ranger_looks.h"

namespace view::lineup {
namespace {

constexpr base::Color GAIN{0x0B, 0xA0, 0x03};
constexpr base::Color LOSS{0xFF, 0x0A, 0x0A};

}  // namespace

VPosAnima::VPosAnima() {
    AddLayout("ccb/lineup/posanima.ccbi");
    m_sprAdept->SetVisible(false);
}

void VPosAnima::UpdateInfo(const rules::RangerPtr& shown, rules::TERRAIN_TYPE terrain) {
    // This comes before the check for null, so that a figure still loading cannot appear on a
    // position emptied meanwhile.
    m_load.Disown();
    m_sprUnit->SetVisible(shown != nullptr);
    if (!shown) return;
    ranger::ShowFigure(m_load, *m_sprUnit, shown->m_tTmpl->m_nModelID);
    ShowFactor(FindModel<RangerManager>().GetTerrainFactor(terrain, shown->m_nAdaptability));
}

void VPosAnima::ShowFactor(std::optional<double> factor) {
    if (!factor) return m_labelPercent->SetText("");
    const bool gains = *factor >= 0;
    // The sign is written apart from the amount: -0.25 gives a minus and 25, and 0 counts as a
    // gain.
    m_labelPercent->SetText((gains ? "＋" : "－") + base::FormatNumber(std::abs(*factor * 100)) + "%");
    m_labelPercent->SetStroke(gains ? GAIN : LOSS, 2);
}

}  // namespace view::lineup
