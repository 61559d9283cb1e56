// The main screen, to which the player returns between all other things: the town under its menus.
#pragma once

#include "view/common/folding_menu.h"
#include "view/core/view.h"

namespace view::mainmenu {

class VMainMenu : public Screen {
public:
    static constexpr std::string_view NAME = "VMainMenu";

    NodePtr create() override;

    // Opens the button list. The tutorial does so before it points at a button there.
    void OnExpansion() { m_menu.Open(); }

private:
    void BindButtons();
    void ShowTalk(bool isShown);

    void UpdateInfo();
    void OnUpdateLabel();
    void OnUpdateBtnState();
    void OnTick();

    std::shared_ptr<class VMainNode> m_town;
    FoldingMenu m_menu{*this};

    OUTLET(Sprite, m_sprHead);
    OUTLET(Label, m_labelName);
    OUTLET(Label, m_labelLevel);
    OUTLET(Label, m_labelVIP);
    OUTLET(Node, m_bg_vipn);
    OUTLET(Node, m_bg_vipg);
    OUTLET(ProgressBar, m_barExp);
    OUTLET(Node, m_nodeSprMoney);
    OUTLET(Node, m_nodeLabelMoney);
    OUTLET(Sprite, m_energyico);
    OUTLET(Label, m_energy);
    OUTLET(Label, m_countdown);
    OUTLET(Node, m_btnBuyToken);
    OUTLET(ScrollView, m_layerScroll);
    OUTLET(Node, m_menuList);
    OUTLET(Node, m_btCollapse);
    OUTLET(Node, m_annoubg);
};

}  // namespace view::mainmenu
