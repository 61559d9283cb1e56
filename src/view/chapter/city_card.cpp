/*
 * Draws one city as an open, locked, unlocking or empty card, and can be refilled for another city
 * at any time. UpdateInfo first clears what the last city left, then decides between open and
 * locked. An unlocking card is drawn as locked with the open picture in a separate sprite, and the
 * animation's callbacks reveal the name and finally choose the city. A tap and a finished
 * unlocking both go through Choose.
 */
#include "view/chapter/city_card.h"

#include "model/chapter/chapter_manager.h"
#include "model/player/player_manager.h"
#include "model/ranger/ranger_manager.h"

namespace view::chapter {
namespace {

constexpr Size PICTURE_AREA{300, 350};
constexpr Point PICTURE_CORNER{5, 5};
constexpr double PORTRAIT_SCALE = 0.25;

// All three conditions must hold, and the level limit is inclusive: with a limit of 30, level 29
// is refused and level 30 enters.
bool MayEnter(const rules::CityTmpl& city) {
    return city.m_bIsOpen && city.m_nStatus != rules::CITY_STATUS::CLOSE &&
           FindModel<PlayerManager>().Level() >= city.m_nLevelLimit;
}

std::string PictureOf(const rules::CityTmpl& city, bool isOpen) {
    return fmt::format("view/chapter_{}/{}.jpg", isOpen ? 0 : 1, city.m_nbgImage);
}

}  // namespace

VChapterBtn::VChapterBtn(const rules::CityTmpl* city, ChooseCity clickFunc, std::optional<int32_t> animaIndex,
                         std::function<void()> animaEndFunc)
    : m_clickFunc(std::move(clickFunc)), m_animaEndFunc(std::move(animaEndFunc)) {
    // Reads m_CityTmpl at the moment of the tap, so a refilled card chooses its present city.
    On("OnSelect", [this] { Choose(m_CityTmpl); });
    On("OnShakeEnd", [this] { OnShakeEnd(); });
    On("OnUnlockEnd", [this] { OnUnlockEnd(); });
    AddLayout("ccb/chapter/chapterbutton.ccbi");
    m_enterChapterBtn->SetTouchPriority(SCROLL_PRIORITY - 1);
    UpdateInfo(city, animaIndex);
}

void VChapterBtn::UpdateInfo(const rules::CityTmpl* city, std::optional<int32_t> animaIndex) {
    m_CityTmpl = city;
    m_whiteLock->SetVisible(false);
    m_sprUnveiled->SetVisible(false);
    // ShowPicture adds new sprites on each refill; without this they would pile up on the old
    // ones.
    m_fieldBgNode->RemoveAllChildren();
    m_enterChapterBtn->SetVisible(city != nullptr);
    m_conTipsNode->SetVisible(false);
    m_starNode->SetVisible(false);
    m_timeLimitNode->SetVisible(false);
    m_cityName->SetText("");
    if (!city) return;

    // An absent animaIndex equals no id, so without one no card unlocks.
    const bool unlocks = city->m_nID == animaIndex;
    // A city about to unlock counts as closed even if the player may enter it, which keeps its
    // button disabled and its stars at 0 until the animation has run.
    const bool isOpen = MayEnter(*city) && !unlocks;
    ShowPicture(isOpen);
    ShowStars(isOpen ? FindModel<ChapterManager>().GetStarInfo(city->Key()).m_nStar : 0);
    m_enterMenuItem->SetEnabled(isOpen);
    m_enterMenuItem->SetTag(city->m_nID);
    if (isOpen) {
        ShowNameAndTries();
        m_starNode->SetVisible(city->m_nType != rules::CITY_TYPE::ACTIVITY);
    } else {
        m_conTipsNode->SetVisible(true);
        m_conLabel->SetText(city->m_sOpenCon);
    }
    if (unlocks) OnPlay();
}

void VChapterBtn::ShowPicture(bool isOpen) {
    const auto picture = m_fieldBgNode->Add<Sprite>(PictureOf(*m_CityTmpl, isOpen));
    picture->SetAnchor({});
    picture->SetPosition(PICTURE_CORNER);
    m_fieldBgNode->SetContentSize(PICTURE_AREA);
    // The portrait is laid over open cities only, and an id of 0 or less means that the city has
    // none.
    if (!isOpen || m_CityTmpl->m_nProtrait <= 0) return;

    const PortraitFrame portrait =
        FindModel<RangerManager>().GetPortraitFrame(m_CityTmpl->m_nProtrait, rules::FRAMETYPE::NONE);
    if (!portrait) return;
    const auto bust = m_fieldBgNode->Add<Sprite>(portrait.m_frame);
    bust->SetAnchor({});
    bust->SetScale(PORTRAIT_SCALE);
}

void VChapterBtn::ShowNameAndTries() {
    m_cityName->SetText(m_CityTmpl->m_sName);
    m_timeLimitNode->SetVisible(m_CityTmpl->m_bTimesLimit);
    if (m_CityTmpl->m_bTimesLimit) m_timesLabel->SetNumber(m_CityTmpl->m_nLastTimes);
}

void VChapterBtn::ShowStars(int count) {
    for (int star = 1; star <= 3; ++star) m_starNode->Child(star).SetVisible(star <= count);
}

void VChapterBtn::Choose(const rules::CityTmpl* city) const {
    if (m_clickFunc && city) m_clickFunc(rules::MakeStageTag(city->Key(), 1));
}

void VChapterBtn::OnPlay() {
    // Kept apart from m_CityTmpl, which a refill replaces: OnUnlockEnd must still choose the city
    // whose unlocking began.
    m_unlocking = m_CityTmpl;
    m_whiteLock->SetVisible(true);
    m_sprUnveiled->SetVisible(true);
    m_sprUnveiled->SetPicture(PictureOf(*m_CityTmpl, true));
    Play("unlock");
}

void VChapterBtn::OnShakeEnd() {
    // UpdateInfo may have emptied the card since the animation started.
    if (!m_CityTmpl) return;
    ShowNameAndTries();
    m_starNode->SetVisible(true);
}

void VChapterBtn::OnUnlockEnd() const {
    // Runs before Choose, because the choice may close the popup that holds this card.
    if (m_animaEndFunc) m_animaEndFunc();
    Choose(m_unlocking);
}

}  // namespace view::chapter
