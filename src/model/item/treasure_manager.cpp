/*
 * Lists treasures, keeps the index of who wears which, and supplies their skill colours and
 * attribute texts. ItemManager calls InitTreasure for a pushed treasure once its template is set,
 * and that call computes its attributes and files it. The handlers of refine and rebuild replies
 * only notify their screens.
 */
#include "model/item/treasure_manager.h"

#include "base/number.h"
#include "model/item/item_manager.h"
#include "model/item/item_order.h"

namespace model {
namespace {

using rules::FightAttr;
using rules::Treasure;

constexpr size_t kShortestList = 4;

constexpr std::array<rules::QualityColor, 5> kSkillColors{{
    {{255, 255, 255}, {0, 0, 0}},
    {{0, 255, 11}, {47, 94, 22}},
    {{0, 198, 255}, {127, 94, 22}},
    {{255, 98, 246}, {74, 0, 71}},
    {{255, 198, 0}, {138, 46, 6}},
}};

constexpr std::array kAbsoluteAttrs{FightAttr::MaxHP,     FightAttr::PhysicAtk, FightAttr::Intelligence,
                                    FightAttr::Speed,     FightAttr::AntiCrit,  FightAttr::AntiParry,
                                    FightAttr::ParryTimes};

}  // namespace

TreasureManager::TreasureManager() : TreasureRules(rules::LoadTreasureRules(ContentDir())) {}

void TreasureManager::InitMsgMap() {
    // A successful equip gets no handler here: the index follows the pushed item through
    // InitTreasure.
    HandleRefusal(MSG_TAG::TREASURE_EQUIP);
    HandleSuccess(&TreasureManager::OnTreasureRefine);
    // Both replies share a handler that takes the base type, so each tag is named explicitly.
    HandleSuccess(&TreasureManager::OnTreasureRebuild, MSG_TAG::TREASURE_REBUILD);
    HandleSuccess(&TreasureManager::OnTreasureRebuild, MSG_TAG::TREASURE_CONFIRMREBUILD);
}

void TreasureManager::OnTreasureRefine(const message::MsgAckTreasureRefine&) {
    common::AddNotification(NOTIFY_TAG::VGROWNMAIN_UPDATE);
}

void TreasureManager::OnTreasureRebuild(const message::AckMsgBase&) {
    common::AddNotification(NOTIFY_TAG::VRECASTINGMAIN_UPDATE);
}

rules::TreasureList TreasureManager::GetTreasureList(bool descending, bool unwornOnly, bool fill) const {
    rules::TreasureList list = FindModel<ItemManager>().Select<Treasure>(
        [&](const Treasure& treasure) { return !unwornOnly || treasure.m_nRangerID == 0; });
    // Treasures of equal rank keep the id order in which Select returns them.
    SortBy(list, descending, [](const Treasure& treasure) {
        return GearRank(treasure, std::tuple(treasure.Tmpl().m_nQuality, treasure.m_nLevel, treasure.m_nTmplID));
    });
    if (fill) rules::PadWithPlaceholders(list, kShortestList);
    return list;
}

void TreasureManager::InitTreasure(const std::shared_ptr<Treasure>& treasure) {
    CalcBaseAttr(*treasure);
    // Clears the old entry first, in case the treasure has changed hands or is no longer worn.
    TakeOff(m_tRangerTreasure, treasure->m_nID);
    // Assigning the whole list, not appending, drops the treasure the ranger wore before.
    if (treasure->IsWorn()) m_tRangerTreasure[treasure->m_nRangerID] = {treasure};
}

const rules::QualityColor& TreasureManager::QUALITY_COLOR(int32_t quality) {
    const rules::QualityColor* colors = base::At(kSkillColors, quality);
    // The first entry, white on black, serves quality 1 and any quality outside the table.
    return colors ? *colors : kSkillColors.front();
}

std::string TreasureManager::GetAttrValStr(rules::AttrKey key, double value) {
    // For Speed 125 is written as +125; for an attribute outside the table it is a number of
    // tenths of a percent, 12.5 with a percent sign.
    if (std::ranges::count(kAbsoluteAttrs, rules::AttrOf(key)) > 0) return "+" + base::FormatNumber(value);
    return "+" + base::FormatNumber(value / 10) + "%";
}

}  // namespace model
