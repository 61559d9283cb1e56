// The rules and texts of equipment, which pieces each ranger wears, and the replies to the smithy's requests.
#pragma once

#include "message/equipment.h"
#include "model/core/manager_base.h"
#include "model/item/worn_index.h"
#include "rules/item/equipment_rules.h"

namespace model {

class EquipmentManager : public Manager<MGR_TAG::EQUIPMENT>, public rules::EquipmentRules {
public:
    // A listed piece passes the test of every bit that is set.
    struct FILTER_TYPE {
        static constexpr int32_t NONE = 0;
        static constexpr int32_t WEAPON = 0x01;
        static constexpr int32_t ARMOR = 0x02;
        static constexpr int32_t TREASURE = 0x04;
        static constexpr int32_t EQUIPED = 0x08;  // Worn by nobody, or by the ranger `param`.
        static constexpr int32_t TMPLID = 0x10;
        static constexpr int32_t SORTID = 0x20;
        static constexpr int32_t NOTHATID = 0x40;  // Any but `excludedId`.
    };

    EquipmentManager();
    void InitMsgMap() override;

    // Worn pieces first, then the best; padded with placeholders to four entries.
    rules::EquipmentList GetEquipmentList(int32_t filter = FILTER_TYPE::NONE, bool descending = true, int64_t param = 0,
                                          std::optional<int64_t> excludedId = std::nullopt) const;
    // Completes a pushed piece and files it under its wearer.
    void InitEquipment(const std::shared_ptr<rules::Equipment>& piece);

    static std::string POS_NAME(rules::POS_TYPE position);
    // For the attributes of treasures too.
    static std::string GetAttrName(rules::AttrKey key);
    static std::string GetAttrValStr(rules::AttrKey key, double value);
    // "三阶武器".
    static std::string GetLevelDesc(const rules::Equipment& piece) { return GetLevelDescByTmpl(piece.Tmpl()); }
    static std::string GetLevelDescByTmpl(const rules::EquipmentTmpl& tmpl);
    static std::string GetProfessionDesc(const rules::Equipment* piece);

    WornIndex<rules::Equipment> m_tRangerEquip;  // One piece for each position.
    int64_t m_nHandleId = 0;                     // The piece last sent for equipping.

private:
    void OnEquipped(const message::MsgAckEquipEquipment& reply);
    void OnRefined(const message::MsgAckRefineEquipment& reply);
    void OnRebuilt(const message::MsgAckRebuildEquipment& reply);
    void OnSold(const message::MsgAckSellEquipment& reply);
};

}  // namespace model
