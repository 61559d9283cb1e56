// The expedition's two popups: its rules, and what a chest holds, opened or seen from afar.
#pragma once

#include "model/expedition/expedition_manager.h"
#include "view/common/veiled_popup.h"

namespace view::expedition {

class VRaidsmain : public Popup {
public:
    static constexpr std::string_view NAME = "VRaidsmain";
    static void Open();
    VRaidsmain();

private:
    OUTLET(Label, m_heading);
    OUTLET(Label, m_desc);
    OUTLET(Menu, m_menu);
};

class VRewardMain : public VeiledPopup {
public:
    static constexpr std::string_view NAME = "VRewardMain";
    // Without a list, what the chest where the figure stands will give.
    static void Open(const message::ExpeditionTrigList* list = nullptr);
    explicit VRewardMain(const message::ExpeditionTrigList* list);

private:
    OUTLET(Label, m_silver);
    OUTLET(Label, m_hero);
    OUTLET(Sprite, m_itemicon);
    OUTLET(Menu, m_menu);
};

class ExpeditionPopups : public ExpeditionPresenter {
public:
    void ShowChest(const message::ExpeditionTrigList& list) override { VRewardMain::Open(&list); }
};

}  // namespace view::expedition
