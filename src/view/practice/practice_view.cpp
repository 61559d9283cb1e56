/*
 * Runs the training screens. One view swipes through a filtered list of rangers, shows each one's
 * level and gain in every training type, and passes the ranger and the chosen type on as
 * notification parameters. The main screen reads these, lists candidates and lets the player pick
 * some to be consumed. A candidate cell only announces a tap; the main screen accepts or refuses
 * it and keeps the picks, their small heads and the total experience in step. An update
 * notification resets all of that from the models.
 */
#include "view/practice/practice_view.h"

#include "model/core/optional_picture.h"
#include "model/lineup/lineup_manager.h"
#include "model/player/player_manager.h"
#include "model/ranger/ranger_manager.h"
#include "model/ranger/ranger_text.h"
#include "view/ranger/ranger_looks.h"

namespace view::practice {
namespace {

constexpr int TYPES = 4;
constexpr double SWING = 165;
constexpr double SWITCH_SECONDS = 0.1;
constexpr double HEAD_STEP = 90;
constexpr double HEADS_MIDDLE = 225;
constexpr Size CANDIDATE{363, 120};

std::string TypeName(int32_t type) {
    return std::string(PracticeManager::PRACTICE_TYPE(type));
}

Picture HeadPicture(const rules::Ranger& ranger) {
    return LoadIfPresent(fmt::format("view/head/{}.png", ranger.m_tTmpl->m_nHeadID));
}

// The gain of a training level, 0 when no template has it.
double Gain(const PracticeManager& practice, const rules::Ranger& ranger, int32_t level, int32_t type) {
    // The template is looked up by quality, profession, level and type, in this order.
    const PracticeTmpl* tmpl = practice.GetPracticeResultTmpl({static_cast<double>(ranger.m_nQuality),
                                                               static_cast<double>(ranger.m_tTmpl->m_nProfession),
                                                               static_cast<double>(level), static_cast<double>(type)});
    return tmpl ? tmpl->m_nValue : 0;
}

// Shortens the bar by narrowing its texture rectangle. The full width must come from the caller,
// since the rectangle's own width is already cut after the first call. Width 200 with 30 of 120
// gives 50; surplus experience stops at the full width, and a need of 0 gives an empty bar.
void CutBar(Sprite& bar, double width, double exp, double need) {
    Rect rect = bar.TextureRect();
    rect.width = need > 0 ? std::clamp(exp / need, 0.0, 1.0) * width : 0;
    bar.SetTextureRect(rect);
}

}  // namespace

VPracticeView::VPracticeView(PracticeManager& practice, int32_t filter, int64_t rangerId)
    : m_practice(practice), m_filter(filter), m_list(FindModel<RangerManager>().GetRangerList(filter)) {
    On("OnPractice", [this](int type) {
        const rules::RangerPtr& shown = m_list.at(m_position - 1);
        // Names the ranger on show now, so that the way back leads to the one last swiped to, not
        // the one the view opened with.
        AddReturnView(NOTIFY_TAG::RANGER_LISTVIEW_OPEN, m_filter, shown->m_nID, 2);
        AddNotification(NOTIFY_TAG::PRACTICE_PRACTICE_MAINOPEN, m_filter, shown->m_nID, type);
    });
    AddLayout("ccb/practice/practiceview.ccbi");
    for (size_t i = 0; i < m_list.size(); ++i)
        if (m_list[i]->m_nID == rangerId) m_position = static_cast<int>(i) + 1;
    // The resting place must be read before any swipe moves the node, as all later movement is
    // measured from it.
    m_home = m_nodeanima->Position();
    // Must be read before Show cuts the bars. The first bar's width serves for all of them.
    m_barWidth = m_practiceexpbar->Child<Sprite>(1).TextureRect().width;
    // Show reads the template without a check, so an entry without one is not drawn.
    if (m_list.at(m_position - 1)->m_tTmpl) Show(*m_list.at(m_position - 1));
    m_layerswitch->HandleTouches(ranger::SwipeHandler(
        [this](double distance) {
            // A drag of 480 gives a share of 0.5: the model moves 82.5 sideways and shrinks to
            // half. Dragging the other way flips the shift but not the shrinking.
            const double share = distance / 960;
            m_nodeanima->SetPosition(m_home.x + share * SWING, m_home.y);
            m_nodeanima->SetScale(1 - std::abs(share));
        },
        [this](ranger::SWITCH direction) { Switch(direction); }));
}

void VPracticeView::Show(const rules::Ranger& ranger) {
    ranger::ShowQualityName(*m_rangername, ranger.m_sName, ranger.m_nQuality);
    m_rangerlevel->SetText(fmt::format("武将等级:{}", ranger.m_nLevel));
    m_labelpos->SetText(GetProfName(ranger.m_nProfession));
    // Removes the previous ranger's model, which would otherwise stay beside the new one.
    m_nodeanima->RemoveAllChildren();
    if (SpritePtr model = ranger::StandingModel(ranger.m_tTmpl->m_nModelID)) m_nodeanima->AddChild(model);
    m_sprattend->SetVisible(FindModel<LineupManager>().IsRangerAttend(ranger.m_nID));
    // The type number is also the tag of the matching label and bar in each group.
    for (int type = 1; type <= TYPES; ++type) {
        const PracticeInfo info = m_practice.InfoOf(ranger.m_nID, type);
        const double need = m_practice.LevelExp(info.m_nLvl, ranger.m_tTmpl->m_nStar);
        m_practicelevel->Child<Label>(type).SetText(fmt::format("{}训练 Lv{}", TypeName(type), info.m_nLvl));
        m_practiceexp->Child<Label>(type).SetText(fmt::format("{}/{}", info.m_nExp, base::FormatNumber(need)));
        CutBar(m_practiceexpbar->Child<Sprite>(type), m_barWidth, info.m_nExp, need);
        m_practiceeffect->Child<Label>(type).SetText(TypeName(type) + "+" +
                                                     base::FormatNumber(Gain(m_practice, ranger, info.m_nLvl, type)));
    }
}

void VPracticeView::Switch(ranger::SWITCH direction) {
    const int count = static_cast<int>(m_list.size());
    int next = ranger::StepInRing(m_position, count, direction);
    // Passes over entries whose id is 0. With four entries this makes at most three more steps,
    // which comes round to the start, so a ring with no other usable entry still ends the loop.
    for (int tries = 1; tries < count && direction != ranger::SWITCH::NONE && m_list.at(next - 1)->m_nID == 0; ++tries)
        next = ranger::StepInRing(next, count, direction);
    // No direction, or nowhere to go: the model glides back from where the drag left it.
    if (direction == ranger::SWITCH::NONE || m_list.at(next - 1)->m_nID == 0) {
        m_nodeanima->Run(Spawn(MoveTo(SWITCH_SECONDS, m_home), ScaleTo(SWITCH_SECONDS, 1)));
        return;
    }
    m_position = next;
    // For LEFT the model shrinks away to 165 left of home, jumps to 165 right of it and grows back
    // in. The new ranger is put in while the scale is 0, so the exchange is not seen.
    const double side = direction == ranger::SWITCH::LEFT ? 1 : -1;
    m_nodeanima->Run(
        Sequence(Spawn(MoveTo(SWITCH_SECONDS, {m_home.x - side * SWING, m_home.y}), ScaleTo(SWITCH_SECONDS, 0)),
                 Place({m_home.x + side * SWING, m_home.y}), Call(*this, [this] { Show(*m_list.at(m_position - 1)); }),
                 Spawn(MoveTo(SWITCH_SECONDS, m_home), ScaleTo(SWITCH_SECONDS, 1))));
}

// The experience is fixed when the cell is made, so that unpicking subtracts exactly what picking
// added.
VPracticeSelectNode::VPracticeSelectNode(const PracticeManager& practice, const rules::Ranger& ranger)
    : m_nId(ranger.m_nID), m_exp(practice.GivenExp(ranger)) {
    On("SelectNode", [this] {
        // Sends 1 to ask for a pick and 2 to undo one. The flag is not changed here, because the
        // main screen may refuse.
        AddNotification(NOTIFY_TAG::PRACTICE_SELECT_NODE, m_nId, m_bSelectFlag ? 2 : 1,
                        std::static_pointer_cast<VPracticeSelectNode>(shared_from_this()));
    });
    AddLayout("ccb/practice/selectmenu.ccbi");
    SetContentSize(CANDIDATE);
    ranger::ShowQualityName(*m_rangername, ranger.m_sName, ranger.m_nQuality);
    if (Picture head = HeadPicture(ranger)) m_barhead->SetPicture(head);
    m_practiceexp->SetNumber(m_exp);
    SetPicked(false);
}

void VPracticeSelectNode::SetPicked(bool picked) {
    m_bSelectFlag = picked;
    m_selectflag->SetVisible(picked);
}

VSimpleHead::VSimpleHead(const rules::Ranger& ranger) : m_nId(ranger.m_nID) {
    AddLayout("ccb/practice/simplehead.ccbi");
    if (Picture head = HeadPicture(ranger)) m_barhead->SetPicture(head);
}

VPracticeSelectType::VPracticeSelectType() {
    On("OnChangeType", [](int type) { AddNotification(NOTIFY_TAG::PRACTICE_PRACTICE_CHANGETYPE, type); });
    AddLayout("ccb/practice/practicetype.ccbi");
}

NodePtr VPracticeMain::create() {
    const Params& params = curNotifyParam();
    m_ranger = FindModel<RangerManager>().GetRanger(params.Int64(2));
    m_type = params.Int(3, 1);
    On("OnStartPractice", [this] {
        // The button's enabled state is checked too, because ShowType turns it off when the
        // player's level is too low for the next training level.
        if (!m_ranger || m_picks.empty() || !m_practicemenu->IsEnabled()) return;
        SendMsg(message::practice::MsgDoPractice{
            .m_nRangerID = m_ranger->m_nID, .m_nAttrType = m_type, .m_tConsumed = m_picks});
    });
    On("OnChangeType", [this] {
        auto cover = m_root->Add<ColorLayer>(Color{100, 100, 100, 100});
        // The cover keeps touches from the screen beneath while a type is chosen.
        cover->SwallowTouches(0);
        cover->SetTag(CHOOSER_TAG);
        cover->Add<VPracticeSelectType>()->SetPosition({178, 218});
    });
    m_root = LoadLayout("ccb/practice/mainhandle.ccbi");
    // All that follows reads m_ranger, so without one neither the listeners nor the first fill are
    // set up.
    if (!m_ranger) return m_root;
    Listen(NOTIFY_TAG::PRACTICE_SELECT_NODE, [this] {
        const Params& selected = curNotifyParam();
        if (auto cell = selected.Record<VPracticeSelectNode>(3)) OnSelect(selected.Int64(1), selected.Int(2), *cell);
    });
    Listen(NOTIFY_TAG::PRACTICE_PRACTICE_UPDATE, [this] { Refresh(); });
    Listen(NOTIFY_TAG::PRACTICE_PRACTICE_CHANGETYPE, [this] {
        const int type = curNotifyParam().Int(1, m_type);
        if (type != m_type) {
            m_type = type;
            // Only the figures of the type are redrawn; the picks and their total stay.
            ShowType();
        }
        // Removes the chooser even when the same type was chosen again.
        m_root->RemoveChildByTag(CHOOSER_TAG);
    });
    // Read before Refresh, which cuts the bar.
    m_barWidth = m_barexp->TextureRect().width;
    Refresh();
    return m_root;
}

void VPracticeMain::ShowType() {
    const PracticeInfo info = m_practice.InfoOf(m_ranger->m_nID, m_type);
    const double need = m_practice.LevelExp(info.m_nLvl, m_ranger->m_tTmpl->m_nStar);
    m_practicelvl->SetText(fmt::format("Lv{}", info.m_nLvl));
    m_practicetype->SetText(TypeName(m_type) + "训练");
    m_exprate->SetText(fmt::format("{}/{}", info.m_nExp, base::FormatNumber(need)));
    // Shows the gain of the next level, where the swiping view shows that of the current one.
    m_lvlupeffect->SetText(TypeName(m_type) + "+" +
                           base::FormatNumber(Gain(m_practice, *m_ranger, info.m_nLvl + 1, m_type)));
    const int32_t needed = m_practice.GetNeedPlayerLvl(info.m_nLvl + 1);
    // Reaching the required level is enough: needing 20 at level 20 is not limited.
    const bool isLimited = needed > FindModel<PlayerManager>().Level();
    m_lvllimittips->SetText(isLimited ? fmt::format("玩家等级到达{}级可继续训练", needed) : "指导武将在训练后消失");
    m_practicemenu->SetEnabled(!isLimited);
    CutBar(*m_barexp, m_barWidth, info.m_nExp, need);
}

void VPracticeMain::Refresh() {
    // The total, the picks and the heads describe one selection and must be reset together, here
    // and further down.
    m_total = 0;
    ranger::ShowQualityName(*m_rangername, m_ranger->m_sName, m_ranger->m_nQuality);
    ShowType();
    m_getexp->SetNumber(0);
    m_selecttips->SetText("请从右侧选择指导武将");
    if (Picture head = HeadPicture(*m_ranger)) m_barhead->SetPicture(head);
    // Kept in a member because the table's callbacks read it after this method has returned.
    m_candidates = m_practice.GetRangerList(m_ranger->m_nID);
    m_list =
        OldTableView::Init({.NumberOfCells = [this] { return static_cast<int>(m_candidates.size()); },
                            .CellSize = [](int) { return CANDIDATE; },
                            .CellAtIndex = [this](int index, const NodePtr&) -> NodePtr {
                                // Table indexes count from 1, the vector from 0.
                                return std::make_shared<VPracticeSelectNode>(m_practice, *m_candidates.at(index - 1));
                            }},
                           *m_layerScroll);
    for (int index = 1; index <= static_cast<int>(m_candidates.size()); ++index) m_list->InsertCellAtIndex(index);
    m_selectnothing->SetVisible(m_candidates.empty());
    m_layerScroll->SetOffset(m_layerScroll->MinOffset());
    onStartPracitce->SetTouchEnabled(false);
    m_selectedrangers->RemoveAllChildren();
    m_heads.clear();
    m_selecttips->SetVisible(true);
    m_picks.clear();
}

void VPracticeMain::OnSelect(int64_t rangerId, int action, VPracticeSelectNode& cell) {
    if (action == 1) {
        // Checked before anything changes, so a refused tap leaves the cell unpicked and the total
        // as it was.
        if (m_picks.size() >= MOST_PICKS) return PopError("你选的太多啦啦啦啦");
        const rules::RangerPtr ranger = FindModel<RangerManager>().GetRanger(rangerId);
        if (!ranger) return;
        cell.SetPicked(true);
        m_picks.push_back(rangerId);
        m_selecttips->SetVisible(false);
        onStartPracitce->SetTouchEnabled(true);
        m_heads[rangerId] = m_selectedrangers->Add<VSimpleHead>(*ranger);
        m_total += cell.m_exp;
    } else {
        std::erase(m_picks, rangerId);
        if (m_picks.empty()) {
            m_selecttips->SetVisible(true);
            onStartPracitce->SetTouchEnabled(false);
        }
        cell.SetPicked(false);
        // The head must leave the scene before its map entry goes, since the entry is the only way
        // to find it here.
        if (const NodePtr head = base::ValueOr(m_heads, rangerId)) head->RemoveFromParent();
        m_heads.erase(rangerId);
        m_total -= cell.m_exp;
    }
    LayOutHeads();
}

void VPracticeMain::LayOutHeads() {
    const double count = static_cast<double>(m_picks.size());
    for (size_t i = 0; i < m_picks.size(); ++i)
        if (const NodePtr head = base::ValueOr(m_heads, m_picks[i]))
            head->SetPosition(-HEAD_STEP * count / 2 + HEAD_STEP * static_cast<double>(i) + HEADS_MIDDLE, 0);
    m_getexp->SetNumber(m_total);
}

}  // namespace view::practice
