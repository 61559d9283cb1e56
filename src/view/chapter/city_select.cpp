/*
 * Pages through the chapters of one city type at a time, with a single table view shared by the
 * tabs. Every change of tab runs from ShowTab through SwitchUpdateInfo, which sets the type and
 * page count, rebuilds the dots, reloads the table and moves it to the page. Scrolling by hand
 * comes in through OnScroll instead; both ways end in ScrollUpdateInfo, which records the page for
 * that type and updates dots, title and arrows. A chosen card closes the popup, and the campaign
 * screen is told once the popup has shrunk.
 */
#include "view/chapter/city_select.h"

#include "model/chapter/chapter_manager.h"
#include "view/chapter/city_page.h"
#include "view/core/view_manager.h"

namespace view::chapter {
namespace {

using rules::CITY_TYPE;

constexpr int LIST_TAG = 127;
constexpr double DOT_SPACING = 30;
constexpr Size PAGE = VChapterStageList::SIZE;

// The popup grows out of the campaign screen's city-select button, and shrinks back into it.
constexpr double ZOOM_SECONDS = 0.25;
constexpr double TINY = 0.01;
constexpr Point BUTTON_PLACE{78, 66};
constexpr Point OPEN_PLACE{90, 80};
constexpr Point CLOSING_SHIFT{-400, -250};

}  // namespace

void VChapterSelect::Open(CITY_TYPE type, int32_t cityId, std::optional<int32_t> animaIndex) {
    CurScene().Add<VChapterSelect>(type, cityId, animaIndex);
}

// Activity cities never play an unlocking, so their animaIndex is dropped.
VChapterSelect::VChapterSelect(CITY_TYPE type, int32_t cityId, std::optional<int32_t> animaIndex)
    : GreyPopup(TAG),
      m_openedType(type),
      m_animaIndex(type == CITY_TYPE::ACTIVITY ? std::nullopt : animaIndex),
      m_nType(type) {
    SetName(std::string(NAME));
    On("OnClose", [this] { Close(); });
    On("OnNormal", [this] { ShowTab(CITY_TYPE::NORMAL); });
    On("OnElite", [this] { ShowTab(CITY_TYPE::ELITE); });
    Offer("OnActive", [this] { ShowTab(CITY_TYPE::ACTIVITY); });  // the layout has no activity tab
    const NodePtr panel = AddLayout("ccb/chapter/chapterstageselect.ccbi");
    m_normalMenu->SetVisible(type != CITY_TYPE::ACTIVITY);
    m_eliteMenu->SetVisible(type != CITY_TYPE::ACTIVITY);

    // Seeded before ShowTab, which would otherwise open on the page of the furthest city reached.
    m_tCurPageMap[type] =
        FindModel<ChapterManager>().GetPageByCityKey(MakeCityKey(type, m_animaIndex.value_or(cityId)));
    ShowTab(type);
    Listen(NOTIFY_TAG::VIEW_GUIDECHAPTER, [this] { ShowTab(CITY_TYPE::ELITE); });
    Listen(NOTIFY_TAG::VIEW_GUIDECHAPTERSELECTCLOSE, [this] { Close(); });

    panel->SetPosition(BUTTON_PLACE);
    panel->SetScale(TINY);
    panel->Run(Spawn(MoveTo(ZOOM_SECONDS, OPEN_PLACE), ScaleTo(ZOOM_SECONDS, 1)));
}

void VChapterSelect::Close(std::optional<int32_t> stageTag) {
    // A second call while the popup shrinks does nothing, so the choice is announced only once.
    if (std::exchange(m_isClosing, true)) return;
    StopListening();

    // Sends the choice first and removes the popup last, since the removal may destroy it.
    const auto closeEnd = [this, stageTag] {
        if (stageTag) DispatchNotification(NOTIFY_TAG::CHAPTER_UPDATE_VCHAPTER, *stageTag, true);
        RemoveFromParent();
    };
    SetAnchor({0.5, 0.5});
    SetPosition(kDesignSize.width / 2, kDesignSize.height / 2);
    Run(Sequence(Spawn(ScaleTo(ZOOM_SECONDS, TINY), MoveBy(ZOOM_SECONDS, CLOSING_SHIFT)), Call(closeEnd)));
}

void VChapterSelect::ShowTab(CITY_TYPE type) {
    const int* lastSeen = base::Find(m_tCurPageMap, type);
    // A tab returns to the page last seen on it. The lower bound turns the 0 of a type without
    // reached cities into page 1.
    SwitchUpdateInfo(type, std::max(lastSeen ? *lastSeen : FirstPageOf(type), 1));
    if (type == CITY_TYPE::ACTIVITY) return;
    m_normalMenu->SetEnabled(type != CITY_TYPE::NORMAL);
    m_eliteMenu->SetEnabled(type != CITY_TYPE::ELITE);
}

// That of the furthest city reached; 0 when there is none, and for activity cities, which have one page.
int VChapterSelect::FirstPageOf(CITY_TYPE type) const {
    const auto& chapters = FindModel<ChapterManager>();
    const auto reached = chapters.GetOpenCities(type);
    return reached.empty() ? 0 : chapters.GetPageByCityKey(reached.back()->Key());
}

void VChapterSelect::SwitchUpdateInfo(CITY_TYPE type, int page) {
    // The type and page count are set first, because the dots, the table's callbacks and OnScroll
    // all read them.
    m_nType = type;
    m_nPageSize =
        type == CITY_TYPE::ACTIVITY ? 1 : static_cast<int>(FindModel<ChapterManager>().GetChapters(type).size());
    MakeDots();
    if (m_list) {
        m_list->Reload();
    } else {
        MakeList();
    }
    // Pages count from 1 and lie to the right, so page 3 needs an offset of -1400.
    m_list->SetOffset({-(page - 1) * PAGE.width, 0});
    // Called directly, because OnScroll ignores a page that is already recorded, as the seeded
    // first page is.
    ScrollUpdateInfo(page);
}

void VChapterSelect::MakeDots() {
    m_pageList->RemoveAllChildren();
    const NodePtr row = m_pageList->Add();
    row->SetTag(static_cast<int>(m_nType));
    for (int page = 1; page <= m_nPageSize; ++page) {
        const auto dot = row->Add<Sprite>("view/chapter/icon_page_g.png");
        dot->SetTag(page);
        dot->SetAnchor({});
        // Centres the dots around x 0: four pages give -45, -15, 15 and 45.
        dot->SetX((page - (m_nPageSize + 1) / 2.0) * DOT_SPACING);
    }
}

void VChapterSelect::MakeList() {
    const auto fillPage = [this](int page, const NodePtr& oldCell) {
        auto cell = ReuseCell<VChapterStageList>(oldCell, [this](int32_t stageTag) { Close(stageTag); });
        // A city id is unique only within its type, so the unlocking is passed on for the opened
        // type alone; otherwise a city with the same id on the other tab would play it too.
        cell->UpdateInfo(m_nType, page, m_nType == m_openedType ? m_animaIndex : std::nullopt);
        return cell;
    };
    m_list = NewTableView::Over(*m_scrollView, {[this] { return m_nPageSize; }, [](int) { return PAGE; }, fillPage},
                                {.direction = ScrollView::Axis::Horizontal, .pageSize = PAGE});
    m_list->SetTag(LIST_TAG);
    m_list->SetTouchPriority(PRIORITY - 1);
    m_list->OnScroll([this] { OnScroll(); });
}

void VChapterSelect::OnScroll() {
    // Rounds to the nearest page, turning at the half: an offset of -1040 still gives page 2,
    // while -1050 gives page 3.
    const int nearest = static_cast<int>(std::floor(-m_list->Offset().x / PAGE.width + 0.5)) + 1;
    // Keeps a drag past either end within the pages. The lower bound is applied last, so a type
    // without chapters still yields 1.
    const int page = std::max(std::min(nearest, m_nPageSize), 1);
    if (page != base::ValueOr(m_tCurPageMap, m_nType)) ScrollUpdateInfo(page);
}

void VChapterSelect::ScrollUpdateInfo(int page) {
    m_tCurPageMap[m_nType] = page;
    // Found by the type that MakeDots set as its tag, so the dots must have been rebuilt for the
    // present type.
    const NodePtr row = m_pageList->ChildByTag(static_cast<int>(m_nType));
    for (int dot = 1; dot <= m_nPageSize; ++dot) {
        row->ChildByTag<Sprite>(dot)->SetPicture(dot == page ? "view/chapter/icon_page_n.png"
                                                             : "view/chapter/icon_page_g.png");
    }
    if (const auto* chapter = base::Find(FindModel<ChapterManager>().GetChapters(m_nType), page)) {
        m_chapterName->SetText(chapter->m_sName);
    }
    m_leftArrow->SetVisible(page > 1);
    m_rightArrow->SetVisible(page < m_nPageSize);
}

}  // namespace view::chapter
