/*
 * Lays out one chapter's cities on a row of eight slots. Cards are made on first use and refilled
 * afterwards, so one page object can serve different chapters as it is reused.
 */
#include "view/chapter/city_page.h"

#include "model/chapter/chapter_manager.h"

namespace view::chapter {
namespace {

constexpr int SLOTS = 8;

}  // namespace

VChapterStageList::VChapterStageList(ChooseCity clickFunc) : m_clickFunc(std::move(clickFunc)) {
    AddLayout("ccb/chapter/chapterstagelist.ccbi");
}

void VChapterStageList::UpdateInfo(rules::CITY_TYPE type, int32_t chapterId, std::optional<int32_t> animaIndex) {
    const auto& chapters = FindModel<ChapterManager>();
    const rules::ChapterTmpl* chapter = base::Find(chapters.GetChapters(type), chapterId);
    // Cities beyond the eighth are not shown, and an unknown chapter counts as 0, which keeps the
    // loop below from dereferencing it.
    const int count = chapter ? std::min(static_cast<int>(chapter->m_tCityKeyMap.size()), SLOTS) : 0;

    for (int i = 1; i <= SLOTS; ++i) {
        Node& slot = m_stageNodeList->Child(i);
        const rules::CityTmpl* city = i <= count ? chapters.GetCityTmpl(chapter->m_tCityKeyMap[i - 1]) : nullptr;
        slot.SetVisible(city != nullptr);
        if (!city) continue;

        // The card bears its slot's number as its tag, which is how a later refill finds it.
        if (const auto card = slot.ChildByTag<VChapterBtn>(i)) {
            card->UpdateInfo(city, animaIndex);
        } else {
            slot.Add<VChapterBtn>(city, m_clickFunc, animaIndex)->SetTag(i);
        }
    }
    if (count > 0) FitCards(count);
}

// The slots form one row. Its used part is centred on the page, and shrunk when it is wider.
void VChapterStageList::FitCards(int count) {
    // If the whole row were 1600 wide, 4 cities would use 800 and shrink to 0.875, starting at x
    // 0; 2 cities would use 400, keep their size and start at 150.
    const double width = m_stageNodeList->ContentSize().width * count / SLOTS;
    const double scale = std::min(SIZE.width / width, 1.0);
    m_stageNodeList->SetScale(scale);
    m_stageNodeList->SetX((SIZE.width - width * scale) / 2);
}

}  // namespace view::chapter
