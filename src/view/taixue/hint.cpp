/*
 * Loads the hint layout and fills in a skill's name and shortened description; a null skill leaves
 * the layout as loaded.
 */
#include "view/taixue/hint.h"

#include "view/ranger/ranger_looks.h"
#include "view/taixue/shorten.h"

namespace view::taixue {

constexpr int DESC_LIMIT = 30;

VHint::VHint(const rules::KungfuTmpl* skill) {
    AddLayout("ccb/taixue/hint.ccbi");
    if (!skill) return;
    ranger::ShowQualityName(*m_name, skill->m_sName, skill->m_quality);
    m_kungfudes->SetText(Shorten(skill->m_sDesc, DESC_LIMIT));
}

}  // namespace view::taixue
