/*
 * Spreads all hero templates over pages, draws a row of dots to match, and gives a pager the two
 * callbacks that fill a page and light its dot.
 */
#include "view/playerview/player_view_head.h"

#include "model/ranger/ranger_manager.h"
#include "view/playerview/player_head_list.h"

namespace view::playerview {
namespace {

constexpr Size PAGE_SIZE{600, 231};
constexpr Size DOT_SIZE{17, 16};
constexpr double DOT_STEP = 50;

}  // namespace

VPlayerViewHead::VPlayerViewHead(const std::function<void()>& rtnfunc, const std::function<void()>& closefunc) {
    On("OnReturn", rtnfunc);
    AddLayout("ccb/playerview/playerchangehead.ccbi");
    const int heroCount = static_cast<int>(FindModel<RangerManager>().m_tModelTmpl.size());
    // Rounds up: 23 heroes give (23 + 9) / 10 = 3 pages.
    const int pageCount = (heroCount + VPlayerHeadList::SLOTS - 1) / VPlayerHeadList::SLOTS;
    // The dots must exist before the pager, whose constructor already reports the first page and
    // so reaches LightDot.
    AddDots(pageCount);

    // Holds its own copy of closefunc, since the pager calls this long after the constructor's
    // reference has ended.
    const auto pageAt = [closefunc](int index, const NodePtr& oldPage) {
        auto page = ReuseCell<VPlayerHeadList>(oldPage, closefunc);
        page->UpdateInfo(index);
        return page;
    };
    m_pager.emplace(*this, *m_scrollView,
                    Pager::Options{.count = pageCount,
                                   .pageSize = PAGE_SIZE,
                                   .lead = PAGE_SIZE.width / 2,
                                   .pageAt = pageAt,
                                   .onTurn = [this](int page) { LightDot(page); }});
}

void VPlayerViewHead::AddDots(int pageCount) {
    m_dots = m_pageList->Add();
    // No gap follows the last dot: three dots take 2 * 50 + 17 = 117, which keeps the row centred
    // on its anchor.
    m_dots->SetContentSize({(pageCount - 1) * DOT_STEP + DOT_SIZE.width, DOT_SIZE.height});
    m_dots->SetAnchor({0.5, 0});
    for (int page = 1; page <= pageCount; ++page) {
        const SpritePtr dot = m_dots->Add<Sprite>();
        dot->SetTag(page);
        dot->SetAnchor({});
        dot->SetX((page - 1) * DOT_STEP);
    }
}

void VPlayerViewHead::LightDot(int page) {
    for (const NodePtr& dot : m_dots->Children()) {
        static_cast<Sprite&>(*dot).SetPicture(dot->Tag() == page ? "view/playerview/icon_page_n.png"
                                                                 : "view/playerview/icon_page_g.png");
    }
}

}  // namespace view::playerview
