// A city's card in the city-select popup: its picture, name and stars, or a lock and what opens it.
#pragma once

#include "rules/chapter/chapter_templates.h"
#include "view/core/widget.h"

namespace view::chapter {

// Is given the tag of the chosen city's first stage.
using ChooseCity = std::function<void(int32_t stageTag)>;

class VChapterBtn : public Widget {
public:
    // The city whose id is `animaIndex` starts locked, plays its unlocking, calls `animaEndFunc` and chooses itself.
    VChapterBtn(const rules::CityTmpl* city, ChooseCity clickFunc, std::optional<int32_t> animaIndex = {},
                std::function<void()> animaEndFunc = {});

    // Without a city the card is empty.
    void UpdateInfo(const rules::CityTmpl* city, std::optional<int32_t> animaIndex);

private:
    void ShowPicture(bool isOpen);
    void ShowNameAndTries();
    void ShowStars(int count);
    void Choose(const rules::CityTmpl* city) const;
    void OnPlay();
    void OnShakeEnd();
    void OnUnlockEnd() const;

    const ChooseCity m_clickFunc;
    const std::function<void()> m_animaEndFunc;
    const rules::CityTmpl* m_CityTmpl = nullptr;
    // Paging may refill the card while its unlocking plays.
    const rules::CityTmpl* m_unlocking = nullptr;

    OUTLET(Node, m_fieldBgNode);
    OUTLET(Menu, m_enterChapterBtn);
    OUTLET(MenuItem, m_enterMenuItem);
    OUTLET(Label, m_cityName);
    OUTLET(Node, m_timeLimitNode);
    OUTLET(Label, m_timesLabel);
    OUTLET(Node, m_conTipsNode);
    OUTLET(Label, m_conLabel);
    OUTLET(Node, m_starNode);
    OUTLET(Node, m_whiteLock);
    OUTLET(Sprite, m_sprUnveiled);
};

}  // namespace view::chapter
