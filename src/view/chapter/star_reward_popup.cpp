/*
 * Shows a city's stars and the reward rows of its tiers, animates the stars gained since
 * `preStar`, and leads on to the next city. UpdateInfo clamps both counts and times three steps
 * from their difference: the new stars pop in one by one, the stamps of their rows come down
 * together, and the buttons appear last. With no new star, the stars and stamps stand in their
 * final state at once.
 */
#include "view/chapter/star_reward_popup.h"

#include "model/chapter/chapter_manager.h"
#include "view/chapter/city_select.h"
#include "view/common/reward_row.h"
#include "view/core/view_manager.h"

namespace view::chapter {
namespace {

// The tags within a tier's row.
enum RowPart { ICON = 1, STAMP, NAME, CONDITION, COUNT };

constexpr double FRAME = 1.0 / 60;
// Stars start 13 frames apart and the first ends at frame 13, so 16 frames for each outlast them:
// two stars end at frame 26, and the stamps come at 32.
constexpr double SECONDS_PER_STAR = 16 * FRAME;
constexpr double STAMPING_SECONDS = 0.209;

void Conceal(Node& node) {
    node.SetVisible(false);
    node.SetOpacity(0);
}

void PopIn(Node& star, int starsBefore) {
    Conceal(star);
    star.Run(Sequence(Delay((2 + 13 * starsBefore) * FRAME), Show(), FadeTo(2 * FRAME, 255), ScaleTo(4 * FRAME, 1.3),
                      Delay(2 * FRAME), ScaleTo(3 * FRAME, 1)));
}

void SlamDown(Node& stamp, double delay) {
    Conceal(stamp);
    // The first ScaleTo doubles as the wait: the hidden stamp grows to 1.5 during the delay, then
    // appears and drops to 0.97 before settling at 1. What follows the delay adds up to
    // STAMPING_SECONDS.
    stamp.Run(Sequence(ScaleTo(delay, 1.5), Show(), Spawn(FadeTo(0.1, 255), ScaleTo(0.1, 0.97)), Delay(0.099),
                       ScaleTo(0.01, 1)));
}

void FillRow(const Node& row, const rules::CitystarTmpl& tier) {
    auto& icon = row.Child<Sprite>(ICON);
    ShowRewardIcon(icon, DROP_TYPE::ITEM, tier.m_nItemId, icon.ScaleX());  // The layout sizes the icon to its frame.
    ShowRewardName(row.Child<Label>(NAME), DROP_TYPE::ITEM, tier.m_nItemId, 2, {}, UnknownReward::Blank);

    row.Child<Label>(CONDITION).SetText(tier.m_sDesc);
    row.Child<Label>(COUNT).SetNumber(tier.m_nRewardNum);
}

}  // namespace

void VChapterBox::Open(int32_t cityKey, int preStar) {
    const auto popup = std::make_shared<VChapterBox>(cityKey, preStar);
    // Both popups carry NAME, so the old one is closed before the new one joins the scene.
    ClosePopup(NAME);
    CurScene().AddChild(popup);
}

VChapterBox::VChapterBox(int32_t cityKey, int preStar) : GreyPopup(TAG), m_nCityKey(cityKey) {
    SetName(std::string(NAME));
    On("OnNext", [this] { OnNext(); });
    AddLayout("ccb/chapter/chapterbox.ccbi");
    UpdateInfo(preStar);
}

void VChapterBox::UpdateInfo(int preStar) {
    const auto& chapters = FindModel<ChapterManager>();
    const int reached = std::clamp(chapters.GetStarInfo(m_nCityKey).m_nStar, 0, STARS);
    if (reached == 0) m_nextCityMenu->SetVisible(false);
    const rules::CitystarList* tiers = base::Find(chapters.m_tCitystarList, m_nCityKey);
    if (!tiers || reached <= std::clamp(preStar, 0, reached)) AddNotification(NOTIFY_TAG::CHAPTER_STARREWARD_NONE);
    if (!tiers) return;

    preStar = std::clamp(preStar, 0, reached);
    // With 3 reached and a `preStar` of 1, two stars take 32 frames, about 0.53 s; the stamps of
    // rows 2 and 3 then fall, and the buttons follow at about 0.74 s.
    const double starsSeconds = (reached - preStar) * SECONDS_PER_STAR;
    ShowStars(reached, preStar);
    for (const auto& [star, tier] : tiers->m_tCitystar) {
        const NodePtr row = m_rewardnode->ChildByTag(star);
        if (!row) continue;
        FillRow(*row, tier);
        row->Child(STAMP).SetVisible(star <= reached);
        if (star > preStar && star <= reached) SlamDown(row->Child(STAMP), starsSeconds);
    }
    if (reached > preStar) RevealButtons(starsSeconds + STAMPING_SECONDS);
}

void VChapterBox::ShowStars(int reached, int preStar) {
    for (int star = 1; star <= STARS; ++star) {
        m_starnode->Child(star).SetVisible(star <= reached);
        if (star > preStar && star <= reached) PopIn(m_starnode->Child(star), star - preStar - 1);
    }
}

void VChapterBox::RevealButtons(double delay) {
    for (const NodePtr& button : {m_nextCityMenu.Get(), m_closeMenu.Get()}) {
        Conceal(*button);
        button->Run(Sequence(Delay(delay), Show(), FadeTo(0.15, 255),
                             Call([] { AddNotification(NOTIFY_TAG::VIEW_GUIDEVCHAPTERBOX); })));
    }
}

void VChapterBox::OnNext() {
    Close();
    const auto& chapters = FindModel<ChapterManager>();
    const int32_t nextKey = m_nCityKey + 1;
    const int32_t cleared = chapters.GetStageByCityKey(nextKey);
    const rules::CITY_STATUS status = chapters.GetCityStatus(nextKey);

    const int32_t nextStage = rules::MakeStageTag(nextKey, cleared);
    const rules::CITY_TYPE type = rules::CityTypeOf(nextStage);
    const int32_t nextId = rules::CityIdOf(nextStage);
    // A closed next city opens the selection at the id before it; an open one with nothing cleared
    // opens it at that city; otherwise the stage tag is sent on by notification.
    if (status == rules::CITY_STATUS::CLOSE) {
        VChapterSelect::Open(type, nextId - 1);
    } else if (status == rules::CITY_STATUS::OPEN && cleared == 0) {
        VChapterSelect::Open(type, nextId, nextId);
    } else {
        DispatchNotification(NOTIFY_TAG::CHAPTER_UPDATE_VCHAPTER, nextStage, true);
    }
}

}  // namespace view::chapter
