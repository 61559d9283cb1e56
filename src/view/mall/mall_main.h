// The mall: a tab for each merchant, with the merchant's shelf of goods cards, the merchant's phrases and sound,
// and the purchase of the chosen goods. It opens with the tab to show; the third tab has no button.
#pragma once

#include "platform/service/audio.h"
#include "view/common/new_table_view.h"
#include "view/common/tab_bar.h"
#include "view/core/view.h"
#include "view/mall/mall_goods.h"

namespace view::mall {

class VMallMain : public VBase {
public:
    static constexpr std::string_view NAME = "VMallMain";
    enum TAB : int { TREASURE = 1, MARKET = 2, EXPEDITION = 3 };
    static constexpr int kTabs = 3;

    NodePtr create() override;
    void clear() override;

    void OnClickTab(int tag);
    void OnClickItem(VMallGoods& card);
    // Reloads the shelf of one tab.
    void UpdateInfo(int tag);

    int m_curTag = TREASURE;
    std::optional<platform::Audio::EffectId> m_engine;
    std::weak_ptr<VMallGoods> m_cell;
    std::string m_words;

private:
    void CreateContainer(int tag);
    void OnShelfScrolled(int tag);
    // The scroll hints of a tab: either shows while the shelf reaches further that way.
    void ShowHints(int tag);
    void Switching();
    // No goods is chosen, and the merchant's greeting shows again.
    void EndChoice();
    void Unchoose();
    void ShowBalances();
    void SetTalk(const std::string& text, std::optional<Color> stroke, double y);
    NewTableView* Shelf(int tag) const;

    std::shared_ptr<VMallGoods::Shared> m_shared = std::make_shared<VMallGoods::Shared>();
    TabBar m_tabs{*this, "m_ChildNode"};

    OUTLET(Node, m_bgnode);
    OUTLET(Node, m_scroll_node);
    OUTLET(Node, m_ChildNode);
    OUTLET(ScrollView, m_layerScroll);
    OUTLET(Node, arrow1);
    OUTLET(Node, arrow2);
    OUTLET(Node, arrow3);
    OUTLET(Node, m_leftArrow);
    OUTLET(Node, m_rightArrow);
    OUTLET(Node, m_leftArrow2);
    OUTLET(Node, m_rightArrow2);
    OUTLET(Node, m_leftArrow3);
    OUTLET(Node, m_rightArrow3);
    OUTLET(Node, m_currencyicon);
    OUTLET(Label, m_currency);
    OUTLET(Node, m_currencyicon3);
    OUTLET(Label, m_currency3);
    OUTLET(Label, m_talk);
    OUTLET(Label, m_des);
    OUTLET(Node, m_dialog);
    OUTLET(Layer, m_layerCharacter);
};

}  // namespace view::mall
