// The rules and texts of treasures, which one each ranger wears, and the replies to the treasure requests.
#pragma once

#include "message/treasure.h"
#include "model/core/manager_base.h"
#include "model/item/worn_index.h"
#include "rules/item/treasure_rules.h"
#include "rules/ranger/quality_color.h"

namespace model {

class TreasureManager : public Manager<MGR_TAG::TREASURE>, public rules::TreasureRules {
public:
    TreasureManager();
    void InitMsgMap() override;

    // Worn treasures first, then the best. `fill` pads it with placeholders to four entries.
    rules::TreasureList GetTreasureList(bool descending = true, bool unwornOnly = false, bool fill = false) const;
    // Completes a pushed treasure and files it under its wearer.
    void InitTreasure(const std::shared_ptr<rules::Treasure>& treasure);

    // The colours of a treasure's skill, which are not those of items. A quality outside 1 to 5 is white.
    static const rules::QualityColor& QUALITY_COLOR(int32_t quality);
    // The attribute alone decides between a number and a percentage; the key's kind does not.
    static std::string GetAttrValStr(rules::AttrKey key, double value);

    WornIndex<rules::Treasure> m_tRangerTreasure;  // At most one for each ranger.

private:
    void OnTreasureRefine(const message::MsgAckTreasureRefine& reply);
    void OnTreasureRebuild(const message::AckMsgBase& reply);
};

}  // namespace model
