// The compose pages of the recruit feature, which no screen of the game opens: a page of all soul-shard rows with a
// slider that lets essence stand for a share of the souls, its confirmation, and a list of the rangers not yet owned.
#pragma once

#include "rules/upgrade/upgrade_templates.h"
#include "view/common/new_table_view.h"
#include "view/common/slider.h"
#include "view/common/veiled_popup.h"
#include "view/core/widget.h"
#include "view/drawranger/compose_supply.h"

namespace view::drawranger {

class VComposeRangerNode : public Widget {
public:
    explicit VComposeRangerNode(const ComposeSupply& supply);

    void UpdateInfo(int32_t tmplid, int32_t convertper);

    int32_t needsoul = 0;
    int32_t needjingpo = 0;
    std::string showvalue;

private:
    // Shows owned/needed, red and disabling both buttons when short.
    bool ShowNeed(Label& label, int64_t owned, int32_t needed);

    const ComposeSupply& m_supply;
    int32_t tmplid = 0;
    int32_t convertper = 0;

    OUTLET(Node, m_infoNode);
    OUTLET(Node, m_nothingNode);
    OUTLET(Label, m_namelabel);
    OUTLET(Sprite, m_rangerhead);
    OUTLET(Label, m_needhunpo);
    OUTLET(Label, m_needjingpo);
    OUTLET(MenuItem, m_composemenu);
    OUTLET(MenuItem, m_convertmenu);
};

class VComposeRangerPage : public Widget {
public:
    explicit VComposeRangerPage(ComposeSupply supply);

    void SelectMin();
    void SelectMax();
    int m_selectPer = 0;  // the share of souls that essence stands for, in steps of 5 percent

private:
    void Refresh();
    void MoveBy(int blocks);

    ComposeSupply m_supply;
    std::vector<int32_t> m_tmplIds;
    SliderPos m_track;
    std::shared_ptr<Slider> m_slider;
    NewTableViewPtr m_list;

    OUTLET(Node, m_scrolllayer);
    OUTLET(Sprite, m_sprScrollBarItem);
    OUTLET(Node, m_nodelist);
    OUTLET(Label, m_itemnum);
    OUTLET(Node, m_slidebar);
    OUTLET(Node, m_scrollbar);
    OUTLET(Label, m_selecttip);
};

class VDrawRangerConfirm : public VeiledPopup {
public:
    static constexpr std::string_view NAME = "VDrawRangerConfirm";
    enum Kind { COMPOSE = 1, CONVERT = 2 };
    static constexpr int TAG = 148;

    static void Open(int32_t souls, int32_t essence, Kind kind, int32_t tmplid, const std::string& shown);
    VDrawRangerConfirm(int32_t souls, int32_t essence, Kind kind, int32_t tmplid, const std::string& shown);

private:
    OUTLET(Label, m_needhunpo);
    OUTLET(Label, m_needjingpo);
    OUTLET(Node, m_convertnode);
    OUTLET(Node, m_composenode);
    OUTLET(Label, m_composetip);
    OUTLET(Node, m_covertmenu);
    OUTLET(Node, m_composemenu);
};

// A card of the list of rangers not yet owned: its souls, and compose or where to find them.
class VDrawrangerNode : public Widget {
public:
    VDrawrangerNode();
    void UpdateInfo(const rules::ComposeRangerTmpl* record);

private:
    const rules::ComposeRangerTmpl* m_composeTmpl = nullptr;
    SpritePtr m_head;

    OUTLET(Node, m_nodeHead);
    OUTLET(Node, m_shownode);
    OUTLET(Node, m_zanwu);
    OUTLET(Label, m_name);
    OUTLET(Sprite, m_currency);
    OUTLET(ProgressBar, m_progressbar);
    OUTLET(Label, m_proportion);
    OUTLET(Node, m_quelle);
    OUTLET(Node, m_austausch);
    OUTLET(Node, m_menuimg1);
    OUTLET(Node, m_menuimg2);
};

class VDrawrangerList : public Widget {
public:
    explicit VDrawrangerList(std::optional<Point> offset = std::nullopt);

private:
    NewTableViewPtr m_list;

    OUTLET(Node, m_layerScroll);
    OUTLET(Sprite, m_sprScrollBarItem);
};

}  // namespace view::drawranger
