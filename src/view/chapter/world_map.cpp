/*
 * Shows the campaign's cities as cards, in one horizontal list for each of three tabs. A list is
 * built when its tab is first chosen, then kept in m_lists and reloaded on refresh. The data
 * source asks ChapterManager for the cities at each call, so a reload picks up newly opened ones.
 * `create` has the manager work out its open cities if it holds none, chooses the tab from the
 * notification's parameters and scrolls to the wanted card.
 */
#include "view/chapter/world_map.h"

#include "model/player/player_manager.h"
#include "view/ranger/ranger_looks.h"

namespace view::chapter {
namespace {

using rules::CITY_TYPE;

constexpr Size CARD_SIZE{313, 441};
constexpr int NORMAL_TAB = 1;
constexpr int ELITE_TAB = 2;
constexpr int ACTIVITY_TAB = 3;

rules::ChapterProgress::CityList CitiesOf(int tab) {
    return FindModel<ChapterManager>().GetOpenCities(CITY_TYPE{tab});
}

int CityCount(int tab) {
    return static_cast<int>(CitiesOf(tab).size());
}

// Without a city it stands for those not reached yet.
class WorldMapCard : public Widget {
public:
    WorldMapCard() { AddLayout("ccb/chapter/chaptercard.ccbi"); }

    void UpdateInfo(const rules::CityTmpl* city) {
        // Both nodes are set each time because a reused card may have shown the other kind.
        m_nodeCity->SetVisible(city != nullptr);
        m_nodeLocked->SetVisible(city == nullptr);
        if (!city) return;
        m_labelName->SetText(city->m_sName);
        m_labelState->SetText(StateOf(*city));
        m_sprPortrait->SetVisible(ranger::ShowPortrait(*m_sprPortrait, city->m_nProtrait, rules::FRAMETYPE::CARD));
    }

private:
    static std::string StateOf(const rules::CityTmpl& city) {
        if (!city.m_bIsOpen) return GetDesc("暂未开放");
        if (city.m_bTimesLimit) return fmt::format("剩余:{}次", city.m_nLastTimes);
        return GetDesc(city.m_nStatus == rules::CITY_STATUS::PASS ? "已平定" : "征战中");
    }

    OUTLET(Node, m_nodeCity);
    OUTLET(Node, m_nodeLocked);
    OUTLET(Label, m_labelName);
    OUTLET(Label, m_labelState);
    OUTLET(Sprite, m_sprPortrait);
};

DataSource CardsOf(int tab) {
    // Cells count from 1. With 4 open cities the first two tabs have 5 cells, the fifth getting
    // null and so the locked look; the activity tab has 4.
    return {
        .NumberOfCells = [tab] { return CityCount(tab) + (tab == ACTIVITY_TAB ? 0 : 1); },
        .CellSize = [](int) { return CARD_SIZE; },
        .CellAtIndex =
            [tab](int index, const NodePtr& oldCell) {
                auto card = ReuseCell<WorldMapCard>(oldCell);
                card->UpdateInfo(index <= CityCount(tab) ? CitiesOf(tab)[index - 1] : nullptr);
                return card;
            },
    };
}

}  // namespace

NodePtr VWorldMap::create() {
    const Params params = curNotifyParam();
    const int tab = std::clamp(params.Int(1, NORMAL_TAB), NORMAL_TAB, ACTIVITY_TAB);
    if (auto& chapters = FindModel<ChapterManager>(); chapters.m_tOpenCityMap.empty()) {
        chapters.UpdateOpenCity();
        chapters.UpdateAllTimes();
    }

    On("OnClickTab", [this](int tag) { OnClickTab(tag); });
    NodePtr root = LoadLayout("ccb/chapter/chaptermain.ccbi");
    OnClickTab(tab);
    GateTabs();
    Listen(NOTIFY_TAG::CHAPTER_REFRESH_MAIN, [this] { UpdateTags(m_tabs.Chosen()); });
    Listen(NOTIFY_TAG::CHAPTER_REFRESH_UPDATE, [this] {
        if (m_tabs.Chosen() == ELITE_TAB) UpdateTags(ELITE_TAB);
    });
    // OnClickTab has already built this list, which ScrollTo needs, and scrolled it to its last
    // city; a requested position overrides that here.
    ScrollTo(tab, params.Int(2, CityCount(tab)));
    return root;
}

void VWorldMap::GateTabs() {
    const auto& chapters = FindModel<ChapterManager>();
    const int32_t level = FindModel<PlayerManager>().Level();
    int lastOpen = ACTIVITY_TAB;
    // The second tab's level is tested last so that it wins. With levels 10 and 20 for the second
    // and third tab, level 15 leaves tabs 1 and 2 open, and level 5 only tab 1.
    if (level < chapters.m_nThirdTagLvl) lastOpen = ELITE_TAB;
    if (level < chapters.m_nSecondTagLvl) lastOpen = NORMAL_TAB;
    m_tabs.Gate([lastOpen](int tag) { return tag <= lastOpen; });
}

void VWorldMap::OnClickTab(int nTag) {
    if (!m_lists.contains(nTag)) UpdateTags(nTag);
    m_tabs.Choose(nTag);
}

void VWorldMap::UpdateTags(int nTag) {
    if (const NewTableViewPtr list = base::ValueOr(m_lists, nTag)) return list->Reload();
    const NewTableView::Options row{ScrollView::Axis::Horizontal, TableView::FillOrder::BottomUp};
    m_lists[nTag] = NewTableView::Over(*m_layerScroll, CardsOf(nTag), row);
    m_pageNode->AddChild(m_lists[nTag], 0, nTag);
    ScrollTo(nTag, CityCount(nTag));
}

// That card comes second in view. The activities always start at their first.
void VWorldMap::ScrollTo(int nTag, int position) {
    // Position 5 gives -313 * 3 = -939, which leaves three cards off to the left; positions 1 and
    // 2 stay at 0.
    if (nTag != ACTIVITY_TAB) m_lists.at(nTag)->SetOffset({-CARD_SIZE.width * std::max(position - 2.0, 0.0), 0});
}

}  // namespace view::chapter
