/*
 * Runs the ranger screen around one list, m_entries, and one position in it, nCurIndex, counted
 * from 1. create() settles both before it builds the strip and the pages, which read them. Taps,
 * ShowHero and model notifications change them and end in ShowSelected, which shows either the
 * ring of three pages for an owned ranger or the compose page. Swipes and OnSwitchInfo turn the
 * ring through TurnPage.
 */
#include "view/ranger/ranger_list.h"

#include <algorithm>

#include "model/lineup/lineup_manager.h"
#include "view/ranger/ranger_looks.h"
#include "view/ranger/ranger_view_node.h"

namespace view::ranger {
namespace {

constexpr double LEAST_SWIPE = 10;
constexpr double PORTRAIT_SCALE = 0.53;
constexpr int MAX_STARS = 5;
constexpr double STAR_STEP = 54;
// A mask with only the bit of the normal line-up set; IsRangerAttend is asked with it.
constexpr int32_t NORMAL_LINEUP = 1 << static_cast<int>(rules::LINEUP_TYPE::NORMAL);

}  // namespace

NodePtr VRangerList::create() {
    const Params params = curNotifyParam();
    m_filter = params.Int(1);
    m_filterParam = params.Int(4);
    On("OnSwitchInfo", [this](int tag) { TurnPage(SWITCH{tag}); });
    NodePtr root = LoadLayout("ccb/ranger/rangermain.ccbi");

    m_entries = ListEntries(m_filter, m_filterParam);
    // A listed hero wins, then the position given, then 1. The result is held to the list, so
    // position 9 of 6 entries opens the sixth.
    nCurIndex = Clamped(PositionOfHero(m_entries, params.FindInt(5)).value_or(params.Int(2, 1)));
    MakeStrip();
    MakePages();
    HearSwipes();
    ShowSelected();

    Listen(NOTIFY_TAG::ITEM_CHANGE, [this] { Rebuild(std::nullopt); });
    Listen(NOTIFY_TAG::DRAWRANGER_COMPOSE_UPDATE, [this] { Rebuild(curNotifyParam().FindInt(1)); });
    return root;
}

void VRangerList::MakeStrip() {
    const auto cellAt = [this](int position, const NodePtr& oldCell) {
        auto cell = ReuseCell<VRangerViewNode>(oldCell, [this](int tapped) { Select(tapped); });
        // Reads the list and the position anew for each cell, so both must be up to date before
        // the strip reloads or updates a cell.
        cell->Update(m_entries[position - 1], position, nCurIndex);
        return cell;
    };
    m_strip = NewTableView::Over(
        *m_layerScroll,
        {[this] { return static_cast<int>(m_entries.size()); }, [](int) { return VRangerViewNode::SIZE; }, cellAt},
        ScrollView::Axis::Horizontal);
}

void VRangerList::MakePages() {
    // 0 when no owned ranger is chosen; ShowOwned passes the page a real id once one is.
    const int64_t rangerId = Selected() && Selected()->m_ranger ? Selected()->m_ranger->m_nID : 0;
    m_detailPage = std::make_shared<VInfoView>(rangerId, rules::FILTER::NONE, 0);
    m_skillPage = std::make_shared<VRangerSkill>();
    m_relationPage = std::make_shared<VRangerRelation>();
    m_pages.emplace(m_infoScroll.Get(), std::vector<NodePtr>{m_detailPage, m_skillPage, m_relationPage});
    m_composePage = m_pagNode->Add<VComposite>(m_filter);
}

void VRangerList::HearSwipes() {
    const auto ended = [this](const Touch& touch) {
        // Sideways movement of 10 or less turns nothing.
        if (std::abs(touch.position.x - touch.start.x) > LEAST_SWIPE) TurnPage(SwipeDirection(touch));
    };
    m_layerSwitch->HandleTouches(
        {.covers = [this](Point world) { return m_layerSwitch->Contains(world); }, .ended = ended});
}

void VRangerList::TurnPage(SWITCH direction) {
    if (direction == SWITCH::NONE || !Selected() || !Selected()->m_ranger) return;
    m_pages->Turn(direction);
    // Fills the skill page again, which also closes a talent panel left open.
    m_skillPage->UpdateInfo(Selected()->m_ranger->m_nID);
}

void VRangerList::Rebuild(std::optional<int32_t> sortId) {
    m_entries = ListEntries(m_filter, m_filterParam);
    // Without a listed hero the position stays, cut to the new length: 7 becomes 5 when five
    // entries are left.
    nCurIndex = Clamped(PositionOfHero(m_entries, sortId).value_or(nCurIndex));
    m_strip->Reload();
    ShowSelected();
}

int VRangerList::Clamped(int position) const {
    // An empty list gives 1, not 0: min yields 0 and max lifts it. Selected() then finds no entry
    // and returns null.
    return std::max(1, std::min(position, static_cast<int>(m_entries.size())));
}

bool VRangerList::ShowHero(int32_t sortId) {
    const std::optional<int> position = PositionOfHero(m_entries, sortId);
    if (position && *position != nCurIndex) Select(*position);
    return position.has_value();
}

void VRangerList::Select(int position) {
    // Set before the two cells are updated, because each is handed nCurIndex as it is then.
    const int previous = std::exchange(nCurIndex, position);
    ShowSelected();
    m_strip->UpdateCellAtIndex(previous);
    m_strip->UpdateCellAtIndex(position);
}

void VRangerList::ShowSelected() {
    const ListEntry* entry = Selected();
    const bool isOwned = entry && entry->m_ranger;
    m_nodeHeader->SetVisible(entry != nullptr);
    m_pagNode->SetVisible(entry && !isOwned);
    m_layerSwitch->SetVisible(isOwned);
    m_sprPower->SetVisible(isOwned);
    m_nodelevel->SetVisible(isOwned);
    m_sprAttend->SetVisible(isOwned &&
                            FindModel<LineupManager>().IsRangerAttend(entry->m_ranger->m_nID, NORMAL_LINEUP));
    // With an empty list everything above has been hidden, and nothing is left to fill.
    if (!entry) return;

    ShowHeader(*entry);
    if (isOwned) {
        ShowOwned(*entry->m_ranger);
    } else {
        m_composePage->UpdateInfo(*entry->m_tComposeTmp);
    }
}

void VRangerList::ShowHeader(const ListEntry& entry) {
    const rules::RangerTmpl& tmpl = entry.Tmpl();
    ShowQualityName(*m_labelName, tmpl.m_sName, entry.Quality());
    m_sprProf->SetVisible(ShowProfession(*m_sprProf, entry.Profession()));
    ShowStars(tmpl.m_nRangerStar);

    const auto portrait = std::make_shared<Sprite>();
    if (!ShowPortrait(*portrait, tmpl.m_nHeadID, rules::FRAMETYPE::NONE)) return;
    // Comes after ShowPortrait, which sets the portrait's own scale and would undo this one.
    portrait->SetScale(PORTRAIT_SCALE);
    m_nodeFace->RemoveAllChildren();
    m_nodeFace->AddChild(portrait);
}

void VRangerList::ShowOwned(const rules::Ranger& owned) {
    m_labelPower->SetNumber(owned.m_nPower);
    ShowQualityName(*m_labelLevel, std::to_string(owned.m_nLevel), 1);
    m_detailPage->UpdateInfo(owned.m_nID);
    m_skillPage->UpdateInfo(owned.m_nID);
    m_relationPage->UpdateInfo(owned.m_nID);
}

void VRangerList::ShowStars(int32_t lit) {
    LoadSheet("view/raids/raids.plist");
    m_starNode->RemoveAllChildren();
    for (int i = 0; i < MAX_STARS; ++i) {
        const auto star =
            m_starNode->Add<Sprite>(i < lit ? "view/raids/strchaper_1.png" : "view/raids/strchaper_2.png");
        star->SetAnchor({0, 0});
        star->SetX(STAR_STEP * i);
    }
}

}  // namespace view::ranger
