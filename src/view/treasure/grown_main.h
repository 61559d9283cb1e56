// Feeding a treasure with up to five others: the experience they give, its silver, the level it leads to, and the
// bar that fills level by level once the server has agreed. It opens with the treasure's id.
#pragma once

#include "platform/scene/progress_bar.h"
#include "rules/item/item.h"
#include "view/common/new_table_view.h"
#include "view/core/view.h"

namespace view::treasure {

class VGrownMain : public VBase {
public:
    static constexpr std::string_view NAME = "VGrownMain";
    static constexpr int FOOD_SLOTS = 5;

    NodePtr create() override;

    const rules::TreasurePtr& Target() const { return m_target; }
    const rules::TreasureList& Candidates() const { return m_candidates; }
    const std::array<rules::TreasurePtr, FOOD_SLOTS>& Food() const { return m_food; }

private:
    bool IsAtTop() const;
    int32_t Need() const;
    void Redraw();
    void ShowSlots();
    void RebuildCandidates();
    void Choose(const rules::TreasurePtr& candidate);
    void OnCancel(int slot);
    void OnAdd();
    // After every change of the food: totals, numbers, forecast.
    void RefreshFood();
    void ShowForecast();
    // A new choice ends the last feed's animation where it stands.
    void EndAnimation();
    void OnFed();
    void Animate(int levels);

    int64_t itemId = 0;
    rules::TreasurePtr m_target;
    std::array<rules::TreasurePtr, FOOD_SLOTS> m_food;
    rules::TreasureList m_candidates;
    double m_expGain = 0;
    int32_t m_levelsGained = 0;
    bool m_isAnimated = false;
    NewTableViewPtr m_list;
    std::shared_ptr<ProgressBar> m_forecastBar;
    std::shared_ptr<ProgressBar> m_expBar;

    OUTLET(Label, m_itemname);
    OUTLET(Sprite, m_sprIcon);
    OUTLET(Label, m_type);
    OUTLET(Label, m_labelphysicatk);
    OUTLET(Node, m_skillnamenode);
    OUTLET(Node, m_skillbgnode);
    OUTLET(Label, m_opencondition);
    OUTLET(Node, m_progress);
    OUTLET(Label, m_exp);
    OUTLET(Node, m_itemlist);
    OUTLET(Label, m_obtain);
    OUTLET(Label, m_consume);
    OUTLET(MenuItem, m_grown);
    OUTLET(MenuItem, m_add);
    OUTLET(Node, m_risespr);
    OUTLET(Node, m_noimge);
    OUTLET(Node, scroll_selectlist);
};

}  // namespace view::treasure
