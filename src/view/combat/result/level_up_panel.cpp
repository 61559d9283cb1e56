/*
 * Decides whether a new player level must be announced, fills the panel from the level table and
 * shrinks it to the rows shown. TakeLevelUp must run first: it leaves m_nodeLvUp visible when
 * there is a level to show, and Present reads that as its go-ahead. Fill sets the rows before
 * FitToRows measures them.
 */
#include "view/combat/result/level_up_panel.h"

#include <algorithm>

#include "model/currency/currency_manager.h"
#include "model/player/player_manager.h"

namespace view::combat {
namespace {

enum RowTag { ENERGY_ROW = 1, FRIEND_ROW, FEATURE_ROW, LEVEL_CAP_ROW };

// From the centre of the last row shown to the line that asks for a tap.
constexpr double GO_ON_BELOW_ROW = 48;

void ShowChange(Node& row, std::optional<double> before, std::optional<double> after) {
    if (before) row.Child<Label>(2).SetNumber(*before);
    Label& afterLabel = row.Child<Label>(3);
    if (after) afterLabel.SetNumber(*after);
    afterLabel.SetFill(ThemeColor("good"));
}

}  // namespace

void LevelUpPanel::TakeLevelUp() {
    auto& player = FindModel<PlayerManager>();
    // The exchange clears the flag as it is read, so one rise in level is taken only once.
    m_nodeLvUp->SetVisible(std::exchange(player.m_bLevelUp, false));
    if (!m_nodeLvUp->IsVisible()) return;

    Fill(player.Level());
    Layer& layer = *m_layerLvUp;
    layer.HandleTouches({.priority = -1,
                         .swallows = true,
                         .covers = [&layer](Point) { return layer.IsVisible(); },
                         .ended = [&layer](const Touch&) { layer.SetVisible(false); }});
}

void LevelUpPanel::Present() {
    // The layer's visibility means that the panel is up, the node's that there is a new level.
    if (m_layerLvUp->IsVisible() || !m_nodeLvUp->IsVisible()) return;
    m_presented = true;
    m_screen.Play("levelup");
}

void LevelUpPanel::PresentUnlessSeen() {
    if (!m_presented) Present();
}

void LevelUpPanel::Fill(int32_t level) {
    using enum LEVELUP_PARAM;
    const rules::LevelTable& levels = FindModel<PlayerManager>().m_tLvlUpTmpl;
    // Level 1 has no level before it, so nothing is looked up there.
    const auto before = [&](LEVELUP_PARAM param) { return level > 1 ? levels.Find(level - 1, param) : std::nullopt; };
    const auto after = [&](LEVELUP_PARAM param) { return levels.Find(level, param); };
    m_labelNewLv->SetNumber(level);

    const auto energy = static_cast<double>(FindModel<CurrencyManager>().GetCurrency(CURRENCY_TYPE::ENERGY));
    // The energy held counts as the value after the reward: with 80 held and 30 rewarded, the row
    // reads 50 to 80.
    ShowChange(Row(ENERGY_ROW), energy - after(RWDENERGY).value_or(0), energy);

    const bool moreFriends = before(MAXFRIEND) && after(MAXFRIEND) && before(MAXFRIEND) != after(MAXFRIEND);
    Row(FRIEND_ROW).SetVisible(moreFriends);
    ShowChange(Row(FRIEND_ROW), before(MAXFRIEND), after(MAXFRIEND));

    // Unlike the friend row, this one needs no earlier value: an absent cap differs from a present
    // one, so a first cap is shown too.
    const bool higherCap = after(MAXLEVEL) && before(MAXLEVEL) != after(MAXLEVEL);
    Row(LEVEL_CAP_ROW).SetVisible(higherCap);
    ShowChange(Row(LEVEL_CAP_ROW), before(MAXLEVEL), after(MAXLEVEL));

    // With one optional row, energy moves to 36 and that row to -17; with none, energy stands
    // alone at 3. With both, the layout's places hold.
    if (!moreFriends || !higherCap) {
        constexpr double x = -181;
        Row(ENERGY_ROW).SetPosition(x, moreFriends || higherCap ? 36 : 3);
        Row(higherCap ? LEVEL_CAP_ROW : FRIEND_ROW).SetPosition(x, -17);
    }

    const rules::LevelRow* row = base::Find(levels.m_rows, level);
    Row(FEATURE_ROW).SetVisible(row && row->desc);
    if (row && row->desc) m_labelNewFunc->SetText(*row->desc);
    FitToRows();
}

// The layout leaves room for the new-feature row; without it the panel ends below the last row shown.
void LevelUpPanel::FitToRows() {
    if (Row(FEATURE_ROW).IsVisible()) return;
    double lowest = Row(ENERGY_ROW).Position().y;
    for (const int tag : {FRIEND_ROW, LEVEL_CAP_ROW})
        if (Row(tag).IsVisible()) lowest = std::min(lowest, Row(tag).Position().y);

    NineSlice& panel = *m_panelLvUp;
    const Size size = panel.ContentSize();
    const double top = panel.Position().y + size.height / 2;
    // The gap between the tap line and the panel's lower edge is kept, and so is the top edge. A
    // panel 200 high centred on 0, with the line at -80, has a margin of 20; a lowest row at -17
    // puts the line at -65 and the bottom at -85, so the height becomes 185 and the centre 7.5.
    const double margin = m_labelGoOn->Position().y - (top - size.height);
    const double goOn = lowest - GO_ON_BELOW_ROW;
    const double bottom = goOn - margin;
    m_labelGoOn->SetY(goOn);
    panel.SetContentSize({size.width, top - bottom});
    panel.SetY((top + bottom) / 2);
}

Node& LevelUpPanel::Row(int tag) const {
    return m_nodeLvUp->Child(tag);
}

}  // namespace view::combat
