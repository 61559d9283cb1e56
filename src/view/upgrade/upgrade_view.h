// The level-up screen of one ranger: up to five exp pills in five slots, the level they would reach, and the bar that
// runs up through the levels when the server has confirmed.
#pragma once

#include "rules/item/item.h"
#include "rules/ranger/ranger.h"
#include "view/common/new_table_view.h"
#include "view/core/view.h"

namespace view::upgrade {

class VupgradeView : public VBase {
public:
    static constexpr std::string_view NAME = "VupgradeView";

    NodePtr create() override;

    // The auto-add and level-up buttons; the guide raises them by notification, also while they are disabled.
    void onAdd();
    void onUpgrade();

private:
    struct Slot {
        rules::ItemPtr m_stack;
    };

    void ReadPills();
    void RefreshInfo();
    void Predict();
    // False, with a toast, when no pill may be added.
    bool Pick(const rules::ItemPtr& stack);
    void OnCancel(int slot);
    void OnSuccess();
    void ShowNeed();
    void RunBar(int32_t oldLevel, double oldFill, int32_t newLevel, double newFill);
    void StepLevel(double newFill);
    void ShowSlot(int slot);

    int32_t Left(const rules::ItemPtr& stack) const;
    double SelectedExp() const;
    double Fraction() const;
    bool IsAtCap(int32_t level) const;

    rules::RangerPtr m_ranger;
    std::array<Slot, 5> m_slots;
    std::map<int64_t, int32_t> m_placed;  // By stack.
    rules::ItemList m_pills;
    std::optional<int32_t> m_cap;
    double m_maxLevelExp = 0;
    bool m_expLimit = true;
    int32_t m_shownLevel = 0;
    double m_shownFraction = 0;

    std::shared_ptr<ProgressBar> m_forecast;
    std::shared_ptr<ProgressBar> m_expBar;
    NewTableViewPtr m_list;

    OUTLET(Label, m_title);
    OUTLET(Label, m_name);
    OUTLET(Node, m_head);
    OUTLET(Label, m_level);
    OUTLET(Label, m_maxhe);
    OUTLET(Label, m_physicatk);
    OUTLET(Label, m_intelligence);
    OUTLET(Node, m_newnode);
    OUTLET(Label, m_newlevel);
    OUTLET(Node, m_risespr);
    OUTLET(Label, m_newmaxhe);
    OUTLET(Label, m_newphysicatk);
    OUTLET(Label, m_newintelligence);
    OUTLET(Node, m_arrowheadnode);
    OUTLET(Label, m_obtain);
    OUTLET(Label, m_need);
    OUTLET(Node, m_goods);
    OUTLET(Node, m_noimge);
    OUTLET(Node, scroll_selectlist);

public:
    OUTLET(MenuItem, m_add);
    OUTLET(MenuItem, m_upgrade);
};

}  // namespace view::upgrade
