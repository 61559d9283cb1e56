/*
 * Builds a city's stage map and moves the avatar along its road. The constructor loads the layout,
 * paints the dots, then places the avatar and, outside activity cities, the chest. Taps and the
 * guide's notification both lead to WalkTo, which queues one move per dot and finishes in Arrive,
 * where the board is filled and shown. m_curStage follows the walk dot by dot, so a new target can
 * be taken midway. m_cleared is read once and limits how far the avatar may go.
 */
#include "view/chapter/stage_map.h"

#include "model/player/player_manager.h"
#include "view/chapter/avatar.h"
#include "view/chapter/challenge.h"
#include "view/chapter/stage_board.h"
#include "view/chapter/stage_dots.h"
#include "view/chapter/star_chest.h"
#include "view/chapter/star_reward_popup.h"

namespace view::chapter {
namespace {

constexpr double WALK_SPEED = 400;
constexpr Point CHEST_PLACE{0, 25};

rules::ChapterStarReward StarsOf(const rules::CityTmpl& city) {
    return FindModel<ChapterManager>().GetStarInfo(city.Key());
}

}  // namespace

VField::VField(const rules::CityTmpl& city, std::shared_ptr<VStageInfo> board, bool opensSelect)
    : m_city(city), m_board(std::move(board)), m_cleared(FindModel<ChapterManager>().GetMaxStage(city.Key())) {
    SetContentSize(AddLayout("ccb/chapter/stage/" + city.m_sFieldCCB)->ContentSize());
    PaintDots();
    PlaceAvatar(opensSelect);
    if (city.m_nType != rules::CITY_TYPE::ACTIVITY) PlaceChest();

    m_LayerDot->HandleTouches({.ended = [this](const Touch& touch) { OnMapTap(touch.position); }});
    Listen(NOTIFY_TAG::GUIDE_VCHAPER, [this] { WalkTo(curNotifyParam().Int(1)); });
    Listen(NOTIFY_TAG::CHAPTER_GET_STARREWARD, [this] { OnStarReward(); });
}

// With a view 960 wide and the avatar at x 700, the offset asked for is 480 - 700 = -220, which
// Clamp then limits; y is kept.
void VField::UpdateContentOffset(ScrollView& view) const {
    view.SetOffset(view.Clamp({view.ViewSize().width / 2 - m_sprPlayer->Position().x, view.Offset().y}));
}

void VField::PaintDots() {
    for (const auto& [index, stage] : m_city.m_tStages) {
        const NodePtr dot = m_LayerDot->ChildByTag(index);
        if (!dot) return;
        PaintDot(*dot, stage, m_cleared);
    }
}

void VField::PlaceAvatar(bool opensSelect) {
    m_sprPlayer = Add<Avatar>(FindModel<PlayerManager>().Info().m_nHeadID,
                              [this] { Challenge(rules::MakeStageTag(m_city.Key(), m_curStage.prev)); });
    // With 3 of 5 cleared the avatar starts on dot 3 and walks to 4, where Arrive shows the board.
    // With none cleared it stands on dot 1; then, as with all 5 cleared, the board is filled here
    // without a walk.
    const int standing = std::max(m_cleared, 1);
    m_curStage = {standing, standing};
    m_sprPlayer->SetPosition(DotPosition(standing));

    if (m_cleared > 0 && m_cleared < m_city.StageCount()) return WalkTo(m_cleared + 1);
    FillBoard();
    if (!StarsOf(m_city).IsClaimable() && !opensSelect) m_board->Show();
}

void VField::PlaceChest() {
    m_box =
        std::make_shared<VBox>([this] { VChapterBox::Open(m_city.Key(), preStar); }, nullptr, StarsOf(m_city).m_nStar);
    m_box->SetPosition(CHEST_PLACE);
    if (const NodePtr holder = m_LayerDot->ChildByTag(m_city.StageCount() + 1)) holder->AddChild(m_box);
    if (StarsOf(m_city).IsClaimable()) m_box->playInitAnima();

    const auto isOnChest = [this](Point world) { return m_touchLayer->Contains(world); };
    m_touchLayer->HandleTouches({.priority = SCROLL_PRIORITY,
                                 .swallows = true,
                                 .covers = isOnChest,
                                 .ended = [this, isOnChest](const Touch& touch) {
                                     if (isOnChest(touch.position)) OnChestTap();
                                 }});
}

Point VField::DotPosition(int stage) const {
    return m_LayerDot->Child(stage).Position();
}

void VField::OnMapTap(Point world) {
    for (int stage = 1; stage <= m_city.StageCount(); ++stage) {
        const NodePtr dot = m_LayerDot->ChildByTag(stage);
        if (dot && IsDotAt(*dot, world)) return WalkTo(stage);
    }
}

void VField::WalkTo(int target) {
    // One stage past the cleared ones can be reached: with 3 of 5 cleared, targets 1 to 4 pass.
    if (target < 1 || target > std::min(m_cleared + 1, m_city.StageCount())) return;
    Point from = m_sprPlayer->Position();
    if (from == DotPosition(target)) return Arrive();

    std::vector<Action> steps;
    Avatar::Gait gait = Avatar::Gait::STANDING;
    // SetOut gives the dots still ahead. Halfway from 2 to 3, a target of 5 gives 3, 4, 5 and a
    // target of 1 gives 2, 1. The first leg starts from where the avatar is, which need not be a
    // dot.
    for (const int dot : m_curStage.SetOut(target)) {
        const Point to = DotPosition(dot);
        steps.push_back(MoveTo((to - from).Length() / WALK_SPEED, to));
        if (dot != target) steps.push_back(Call([this] { m_curStage.Pass(); }));
        // The last leg decides which way the avatar faces all the way.
        gait = to.x <= from.x ? Avatar::Gait::LEFT : Avatar::Gait::RIGHT;
        from = to;
    }
    steps.push_back(Call([this] {
        Arrive();
        m_sprPlayer->SetGait(Avatar::Gait::STANDING);
    }));

    m_sprPlayer->ShowAttackButton(false);
    // Steps left from an earlier walk must go, since their Pass calls would shift m_curStage,
    // which SetOut has already turned to the new target.
    m_sprPlayer->StopAllActions();
    m_sprPlayer->SetGait(gait);
    m_sprPlayer->Run(Sequence(std::move(steps)));
}

void VField::Arrive() {
    // This comes first because FillBoard looks up m_curStage.prev.
    m_curStage.Arrive();
    FillBoard();
    m_board->Show();
    m_sprPlayer->ShowAttackButton(true);
}

void VField::FillBoard() {
    m_board->UpdateInfo(base::Require(base::Find(m_city.m_tStages, m_curStage.prev), "stage"));
}

void VField::OnChestTap() const {
    if (StarsOf(m_city).IsClaimable()) {
        SendMsg(message::MsgDoGetStarReward{.m_nCityKey = m_city.Key()});
    } else {
        // Passing STARS as the earlier count leaves no star above it, so the popup animates
        // nothing.
        VChapterBox::Open(m_city.Key(), VChapterBox::STARS);
    }
}

void VField::OnStarReward() {
    if (!m_box) return;
    // The count is stored before the animation starts, because the box's OnOpenEnd callback passes
    // preStar to the popup.
    preStar = curNotifyParam().Int(2);
    m_box->playOpenAnima();
}

}  // namespace view::chapter
