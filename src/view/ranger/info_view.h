// The first page about an owned ranger: attributes, gear and souls, and the ways to make it stronger.
#pragma once

#include "rules/item/item.h"
#include "rules/ranger/ranger.h"
#include "view/core/widget.h"

namespace view::ranger {

class VInfoView : public Widget {
public:
    // It hears the guide only if the id names an owned ranger. The filter goes into its return entries.
    VInfoView(int64_t rangerId, int32_t filter, int32_t filterParam);

    // Every action is about the ranger drawn last; after an unknown id there is none.
    void UpdateInfo(int64_t rangerId);
    void clear() { StopListening(); }

private:
    enum class Button { LevelUp = 1, Wake = 2, Realization = 3, StarUp = 4 };

    void ShowEquipment();
    void ShowTreasure();
    // What the ranger wears at the position, then what it could wear there.
    rules::EquipmentList Candidates(rules::POS_TYPE position) const;

    void OnClick(Button button);
    void RaiseStar();
    void OnEquip(rules::POS_TYPE position);
    void PickEquipment(rules::POS_TYPE position);
    void PickTreasure();
    void LeaveFor(NOTIFY_TAG screen, Params params);

    rules::RangerPtr m_ranger;
    int32_t m_filter;
    int32_t m_filterParam;
    OUTLET(Node, m_nodeAttrName);
    OUTLET(Node, m_nodeAttrValue);
    OUTLET(Node, m_nodeEquip);
    OUTLET(Node, m_dotNode);
    OUTLET(Node, m_waledot);
    OUTLET(Label, m_num);
};

}  // namespace view::ranger
