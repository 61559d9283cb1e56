/*
 * Compares the stars recorded for the city in m_tCurrentChaper with the count kept in m_nTtar, and
 * opens a popup when they differ. Open stores the new count before it adds the popup, so a
 * repeated call shows nothing until the stars change again.
 */
#include "view/chapter/star_change_popup.h"

#include "model/chapter/chapter_manager.h"
#include "view/core/view_manager.h"

namespace view::chapter {
namespace {

constexpr int PRIORITY = SCROLL_PRIORITY - 1;
constexpr Point PLACE{490, 100};

}  // namespace

void VStarBox::Open() {
    auto& chapters = FindModel<ChapterManager>();
    auto& fought = chapters.m_tCurrentChaper;
    const rules::ChapterStarReward* stars = fought ? base::Find(chapters.m_tStarInfo, fought->m_nCitykey) : nullptr;
    // A null `fought` leaves `stars` null as well, so the first test must come before the one that
    // reads through `fought`.
    if (!stars || stars->m_nStar == fought->m_nTtar || Views().m_curTag == "VCombatResult") return;

    fought->m_nTtar = stars->m_nStar;
    CurScene().Add<VStarBox>(fought->m_sName, stars->m_nStar);
}

VStarBox::VStarBox(const std::string& cityName, int stars) : Popup(PRIORITY, 0) {
    HandleTouches({.priority = PRIORITY, .swallows = true, .ended = [this](const Touch&) { Close(); }});
    AddLayout("ccb/raids/starbox.ccbi")->SetPosition(PLACE);
    m_chapername->SetText("关卡" + cityName);
    m_star->SetText(fmt::format("完成{}星挑战", stars));
    Play("Default Timeline");
}

}  // namespace view::chapter
