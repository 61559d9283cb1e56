// The training screens, which nothing in the game opens: one ranger's four trained attributes, and the training of
// one of them by consuming up to five other rangers. Their model is never created by the game, so whoever opens them
// hands them one.
#pragma once

#include "model/practice/practice_manager.h"
#include "view/common/old_table_view.h"
#include "view/core/view.h"
#include "view/ranger/swipe.h"

namespace view::practice {

// Keeps only a reference to the manager, so whoever opens the view has to keep that manager alive
// for as long as the view exists.
class VPracticeView : public Widget {
public:
    VPracticeView(PracticeManager& practice, int32_t filter, int64_t rangerId);

private:
    void Show(const rules::Ranger& ranger);
    void Switch(ranger::SWITCH direction);

    PracticeManager& m_practice;
    int32_t m_filter;
    rules::RangerList m_list;
    int m_position = 1;
    Point m_home;
    double m_barWidth = 0;

    OUTLET(Label, m_rangername);
    OUTLET(Label, m_rangerlevel);
    OUTLET(Label, m_labelpos);
    OUTLET(Node, m_nodeanima);
    OUTLET(Node, m_sprattend);
    OUTLET(Layer, m_layerswitch);
    OUTLET(Node, m_practicelevel);
    OUTLET(Node, m_practiceexp);
    OUTLET(Node, m_practiceexpbar);
    OUTLET(Node, m_practiceeffect);
};

// The manager comes in as const, so building a cell cannot change it through that parameter. No
// field refers to the manager or the ranger; the id, the flag and the number stay behind as public
// fields that the owner of the cell can read.
class VPracticeSelectNode : public Widget {
public:
    VPracticeSelectNode(const PracticeManager& practice, const rules::Ranger& ranger);

    void SetPicked(bool picked);

    int64_t m_nId = 0;
    bool m_bSelectFlag = false;
    double m_exp = 0;

private:
    OUTLET(Label, m_rangername);
    OUTLET(Label, m_practiceexp);
    OUTLET(Sprite, m_barhead);
    OUTLET(Node, m_selectflag);
};

class VSimpleHead : public Widget {
public:
    explicit VSimpleHead(const rules::Ranger& ranger);

    int64_t m_nId = 0;

private:
    OUTLET(Sprite, m_barhead);
};

class VPracticeSelectType : public Widget {
public:
    VPracticeSelectType();
};

// Needs nothing but the manager to be constructed; the ranger and the attribute type arrive with
// create(). Until then m_ranger is empty and m_type holds 1, so no code that runs earlier may
// count on a ranger. The manager is held by reference and has to outlive the screen.
class VPracticeMain : public VBase {
public:
    static constexpr std::string_view NAME = "VPracticeMain";
    static constexpr int CHOOSER_TAG = 107;
    // Typed like m_picks.size(), so the two compare without mixing signed and unsigned.
    static constexpr size_t MOST_PICKS = 5;

    explicit VPracticeMain(PracticeManager& practice) : m_practice(practice) {}
    // Opens with the list filter, the ranger and the attribute type.
    NodePtr create() override;

    // Hands out the live vector, not a copy: a caller that needs the picks as they were at one
    // moment has to copy them.
    const std::vector<int64_t>& Picks() const { return m_picks; }

private:
    void Refresh();
    void ShowType();
    void OnSelect(int64_t rangerId, int action, VPracticeSelectNode& cell);
    void LayOutHeads();

    PracticeManager& m_practice;
    rules::RangerPtr m_ranger;
    int32_t m_type = 1;
    std::vector<int64_t> m_picks;
    double m_total = 0;
    // Sorted by ranger id, with at most one head for each id. Ids stored in m_picks as 30, 10 are
    // walked here as 10, 30, so the order of the picks can only come from m_picks.
    std::map<int64_t, NodePtr> m_heads;
    std::vector<rules::RangerPtr> m_candidates;
    std::shared_ptr<OldTableView> m_list;
    double m_barWidth = 0;
    NodePtr m_root;

    OUTLET(Label, m_rangername);
    OUTLET(Label, m_practicelvl);
    OUTLET(Label, m_practicetype);
    OUTLET(Label, m_exprate);
    OUTLET(Label, m_lvlupeffect);
    OUTLET(Label, m_getexp);
    OUTLET(Label, m_lvllimittips);
    OUTLET(Label, m_selecttips);
    OUTLET(Node, m_selectnothing);
    OUTLET(Sprite, m_barexp);
    OUTLET(Sprite, m_barhead);
    OUTLET(ScrollView, m_layerScroll);
    OUTLET(Node, m_selectedrangers);
    OUTLET(MenuItem, m_practicemenu);
    // An outlet holding a menu in spite of its name, not a handler.
    OUTLET(Menu, onStartPracitce);
};

}  // namespace view::practice
