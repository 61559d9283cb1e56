// The three tabs about another player's ranger: attributes and gear, skills, relations. They only show.
#pragma once

#include "view/ranger/viewranger/ranger_tab.h"

namespace view::viewranger {

// Overrides UpdateInfo as well as ShowDetails, because gear comes from the record alone, while
// attributes and terrain are shown only for a known template.
class VInfoView : public RangerTab {
public:
    VInfoView() : RangerTab("ccb/ranger/viewranger/infoview.ccbi", 0) {}

private:
    void UpdateInfo(const rules::RangerViewInfo& record) override;
    void ShowDetails(const rules::RangerViewInfo& record, const rules::RangerTmpl& tmpl) override;

    OUTLET(Node, m_nodeAttrName);
    OUTLET(Node, m_nodeAttrValue);
    OUTLET(Node, m_sprAttend);
    OUTLET(Node, my_terrain);
    OUTLET(Node, m_nodeEquip);
};

// Needs no UpdateInfo of its own: super and talent come from the template and the learned skills
// from the record, and ShowDetails receives both.
class VSkllView : public RangerTab {
public:
    VSkllView() : RangerTab("ccb/ranger/viewranger/skillview.ccbi", -1) {}

private:
    void ShowDetails(const rules::RangerViewInfo& record, const rules::RangerTmpl& tmpl) override;
    void ShowSuper(const rules::RangerTmpl& tmpl);
    void ShowTalent(const rules::RangerTmpl& tmpl);
    // `skillId` is null for an empty slot, which then shows its placeholder and no name.
    void ShowSkill(int slot, const int32_t* skillId);

    OUTLET(Node, my_skillimg);
    OUTLET(Node, my_skillname);
    OUTLET(Label, my_kungfuname);
    OUTLET(Label, my_grade);
    OUTLET(Label, m_warriors1);
    OUTLET(Label, m_warriors2);
    OUTLET(Label, my_talentname1);
    OUTLET(Label, my_talentdesc1);
};

// The header's relation names are all that it shows.
class VAffectionView : public RangerTab {
public:
    // Tints a label of the layout, which the base constructor has loaded by then.
    VAffectionView();

private:
    void ShowDetails(const rules::RangerViewInfo&, const rules::RangerTmpl&) override {
        // Clears whatever the node holds, since this tab adds no details of its own.
        m_friendship->RemoveAllChildren();
    }

    OUTLET(Node, m_friendship);
    OUTLET(Label, m_qf);
};

}  // namespace view::viewranger
