/*
 * Lists the idle rangers two to a row and slides that list in and out with its buttons and
 * background. Reload sorts the rangers and has the table rebuild its rows from them; Slide turns
 * time into steps for MoveBy, which shifts the parts together and stops each at its own limits. No
 * separate open flag is kept: the width of the list tells how far the drawer is out.
 */
#include "view/lineup/drawer.h"

#include <algorithm>

#include "model/ranger/ranger_manager.h"
#include "view/common/new_table_view.h"
#include "view/lineup/list_node.h"

namespace view::lineup {
namespace {

constexpr double TRAVEL = 510;
constexpr double SLIDE_TIME = 7.0 / 30;
constexpr double LIST_WIDTH = 500;
constexpr double CLOSED_BUTTON_X = 32;
constexpr double CLOSED_WIDTH = 80;

}  // namespace

Drawer::Drawer(const LayoutOwner& screen, LineupEditor& editor, VDragLayer& dragLayer)
    : m_editor(editor),
      m_dragLayer(dragLayer),
      m_nodeSlider(screen.Member("m_nodeSlider")),
      m_sprBGSlider(screen.Member("m_sprBGSlider")),
      m_labelNoIdle(screen.Member("m_labelNoIdle")),
      m_menuSlider(screen.Member<Menu>("m_menuSlider")) {
    const NodePtr area = screen.Member("m_nodeList");
    // Five rangers need (5 + 1) / 2 = 3 rows. The callbacks hold `this`, so the drawer must stay
    // where it was built.
    m_list = area->Add<TableView>(
        area->ContentSize(), ScrollView::Axis::Vertical,
        TableSource{[this] { return static_cast<int>(m_idle.size() + 1) / 2; }, [](int) { return VListNode::SIZE; },
                    [this](int index, const NodePtr& old) { return MakeRow(index, old); }});
    // A full step back brings the parts to their closed limits, provided the layout places them no
    // further out than open.
    MoveBy(-TRAVEL);
}

void Drawer::Reload(rules::TERRAIN_TYPE terrain) {
    const auto& rangers = FindModel<RangerManager>();
    // Kept for MakeRow, which the table calls without a terrain.
    m_terrain = terrain;
    m_idle = m_editor.IdleRangers();
    // Equal power puts the higher template ID first; rangers equal in both keep the editor's
    // order.
    std::ranges::stable_sort(m_idle, std::greater(), [&](const rules::RangerPtr& idle) {
        return std::pair(rangers.GetTerrainPower(*idle, terrain), idle->m_nTmplID);
    });
    m_list->Reload();
    ShowWhetherEmpty();
}

NodePtr Drawer::MakeRow(int index, const NodePtr& old) {
    const auto row = ReuseCell<VListNode>(old, m_editor, m_dragLayer, *m_list);
    const rules::RangerPtr* right = base::At(m_idle, 2 * index + 2);
    row->Update(m_idle.at(2 * index), right ? *right : nullptr, m_terrain);
    return row;
}

void Drawer::Slide(bool open) {
    m_menuSlider->Item(OPEN).SetVisible(!open);
    m_menuSlider->Item(CLOSE).SetVisible(open);
    // 510 in 7/30 of a second is about 2186 a second. The steps add up to more than TRAVEL, and
    // MoveBy cuts off the excess.
    const double speed = (open ? TRAVEL : -TRAVEL) / SLIDE_TIME;
    m_nodeSlider->SetUpdate([this, speed, elapsed = 0.0](double seconds) mutable {
        elapsed += seconds;
        if (elapsed > SLIDE_TIME) m_nodeSlider->ClearUpdate();
        MoveBy(seconds * speed);
    });
}

// From closed, a step of 100 puts the buttons at 132, the list's width at 100, its offset at -400
// and the background's width at 180, so the list's right edge comes out first.
void Drawer::MoveBy(double step) {
    const auto moved = [step](double value, double least, double travel) {
        return std::clamp(value + step, least, least + travel);
    };
    const double buttonX = moved(m_menuSlider->Item(CLOSE).Position().x, CLOSED_BUTTON_X, TRAVEL);
    for (const int tag : {OPEN, CLOSE}) m_menuSlider->Item(tag).SetX(buttonX);

    const base::Size view = m_list->ViewSize();
    m_list->SetViewSize({moved(view.width, 0, LIST_WIDTH), view.height});
    m_list->SetOffset({moved(m_list->Offset().x, -LIST_WIDTH, LIST_WIDTH), m_list->Clamp(m_list->Offset()).y});
    m_list->SetVisible(m_list->ViewSize().width > 0);

    const base::Size background = m_sprBGSlider->ContentSize();
    m_sprBGSlider->SetContentSize({moved(background.width, CLOSED_WIDTH, TRAVEL), background.height});
    ShowWhetherEmpty();
}

void Drawer::ShowWhetherEmpty() {
    // The exact comparison works because std::clamp returns the limit itself, 0 + 500, once the
    // list is fully out.
    m_labelNoIdle->SetVisible(m_idle.empty() && m_list->ViewSize().width == LIST_WIDTH);
}

}  // namespace view::lineup
