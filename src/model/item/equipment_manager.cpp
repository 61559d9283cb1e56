/*
 * Lists equipment, keeps the index of what each ranger wears, writes equipment texts and turns
 * smithy replies into notifications. The inventory itself belongs to ItemManager, which calls
 * InitEquipment for a pushed piece once its template is set; that call alone files pieces in
 * m_tRangerEquip here. Lists are drawn fresh from ItemManager for each request. The reply handlers
 * change no piece: they notify the screens and, after refining or rebuilding, open the smithy's
 * success overlay.
 */
#include "model/item/equipment_manager.h"

#include "base/number.h"
#include "model/item/item_manager.h"
#include "model/item/item_order.h"
#include "model/item/smithy_presenter.h"
#include "model/ranger/ranger_text.h"

namespace model {
namespace {

using common::AddNotification;
using rules::Equipment;
using rules::POS_TYPE;
using rules::PROFESSION;

constexpr size_t kShortestList = 4;

bool Passes(const Equipment& piece, int32_t filter, int64_t param, std::optional<int64_t> excludedId) {
    using Filter = EquipmentManager::FILTER_TYPE;
    // A bit that is not set passes; the set bits are joined by "and". WEAPON | EQUIPED (0x09) thus
    // keeps weapons that are unworn or worn by `param`, while WEAPON | ARMOR keeps nothing, since
    // a piece has one position.
    const auto holds = [filter](int32_t bit, bool test) { return !(filter & bit) || test; };
    const POS_TYPE position = piece.Tmpl().m_nEquipType;
    // EQUIPED, TMPLID and SORTID all read the same `param`. NOTHATID without an excluded id passes
    // every piece, because no number equals an empty optional.
    return holds(Filter::WEAPON, position == POS_TYPE::WEAPON) && holds(Filter::ARMOR, position == POS_TYPE::ARMOR) &&
           holds(Filter::TREASURE, position == POS_TYPE::TREASURE) &&
           holds(Filter::EQUIPED, piece.m_nRangerID == 0 || piece.m_nRangerID == param) &&
           holds(Filter::TMPLID, piece.m_nTmplID == param) && holds(Filter::SORTID, piece.Tmpl().m_nSortId == param) &&
           holds(Filter::NOTHATID, piece.m_nID != excludedId);
}

// Without a smithy presenter the overlay is skipped; the notification has already gone out by
// then.
void Celebrate(SmithyPresenter::Success success) {
    if (auto* smithy = FindPresenter<SmithyPresenter>()) smithy->OpenStrengthen(success);
}

}  // namespace

EquipmentManager::EquipmentManager() : EquipmentRules(rules::LoadEquipmentRules(ContentDir())) {}

void EquipmentManager::InitMsgMap() {
    HandleSuccess(&EquipmentManager::OnEquipped);
    HandleSuccess(&EquipmentManager::OnRefined);
    HandleSuccess(&EquipmentManager::OnRebuilt);
    HandleSuccess(&EquipmentManager::OnSold);
}

void EquipmentManager::OnEquipped(const message::MsgAckEquipEquipment& reply) {
    AddNotification(NOTIFY_TAG::EQUIPMENT_INFO_UPDATE, reply.m_nRid);
}

void EquipmentManager::OnRefined(const message::MsgAckRefineEquipment&) {
    AddNotification(NOTIFY_TAG::SMITHY_HANDLEINFO_UPDATE);
    Celebrate(SmithyPresenter::Success::Strengthened);
}

void EquipmentManager::OnRebuilt(const message::MsgAckRebuildEquipment& reply) {
    AddNotification(NOTIFY_TAG::SMITHY_HANDLEINFO_UPDATE, reply.m_nNewItemId);
    Celebrate(SmithyPresenter::Success::TierUpgraded);
}

void EquipmentManager::OnSold(const message::MsgAckSellEquipment&) {
    AddNotification(NOTIFY_TAG::SMITHY_MAININFO_UPDATE);
}

rules::EquipmentList EquipmentManager::GetEquipmentList(int32_t filter, bool descending, int64_t param,
                                                        std::optional<int64_t> excludedId) const {
    rules::EquipmentList list = FindModel<ItemManager>().Select<Equipment>(
        [&](const Equipment& piece) { return Passes(piece, filter, param, excludedId); });
    // Descending, pieces worn by ranger 7 precede those of ranger 3, and unworn ones follow with
    // key 0, by quality, level, stars and template id. Ascending reverses this, so worn pieces
    // come last. Pieces of one wearer tie and keep the id order of Select.
    SortBy(list, descending, [](const Equipment& piece) {
        const rules::EquipmentTmpl& tmpl = piece.Tmpl();
        return GearRank(piece, std::tuple(tmpl.m_nQuality, tmpl.m_nLevelReq, piece.m_nStar, tmpl.m_nID));
    });
    int32_t place = 0;
    // Places count from 1 and are stored on the shared piece under the filter alone, so a later
    // call with the same filter but another `param` or direction overwrites them. Numbering comes
    // before padding, so placeholders get no place.
    for (const rules::EquipmentPtr& piece : list) piece->m_tSortIndex[filter] = ++place;
    rules::PadWithPlaceholders(list, kShortestList);
    return list;
}

void EquipmentManager::InitEquipment(const std::shared_ptr<Equipment>& piece) {
    CalcBaseAttr(*piece);
    CalcAttrColor(*piece);
    // The index may still hold an older record of this id, perhaps under another ranger, so it is
    // removed everywhere before the new one is filed.
    TakeOff(m_tRangerEquip, piece->m_nID);
    if (!piece->IsWorn()) return;

    rules::EquipmentList& worn = m_tRangerEquip[piece->m_nRangerID];
    // The newcomer displaces whatever held its position: if ranger 7 wears weapon 10 and weapon 11
    // arrives as worn by 7, 10 leaves the list even if its own update comes later.
    std::erase_if(worn, [&](const auto& other) { return other->Tmpl().m_nEquipType == piece->Tmpl().m_nEquipType; });
    worn.push_back(piece);
}

std::string EquipmentManager::POS_NAME(POS_TYPE position) {
    switch (position) {
        case POS_TYPE::ALL: return "全部";
        case POS_TYPE::WEAPON: return "武器";
        case POS_TYPE::ARMOR: return "防具";
        case POS_TYPE::TREASURE: return "宝物";
    }
    return "";
}

std::string EquipmentManager::GetAttrName(rules::AttrKey key) {
    if (rules::KindOf(key) == rules::ATTR_TYPE::OTHER) return common::GetDesc("位置属性");
    // The qualifier is needed: inside the class the plain name would find this method, not the
    // namespace's function.
    return model::GetAttrName(rules::AttrOf(key));
}

std::string EquipmentManager::GetAttrValStr(rules::AttrKey key, double value) {
    if (rules::KindOf(key) == rules::ATTR_TYPE::FATTR_ABS) return "+" + GetAttrString(rules::AttrOf(key), value);
    // Factors are in tenths of a percent: 125 is written as 12.5 with a percent sign.
    if (rules::KindOf(key) == rules::ATTR_TYPE::FATTR_FAC) return "+" + base::FormatNumber(value / 10) + "%";
    return base::FormatNumber(value);
}

std::string EquipmentManager::GetLevelDescByTmpl(const rules::EquipmentTmpl& tmpl) {
    return common::GetZhNum(tmpl.m_nStep) + common::GetDesc("阶") + POS_NAME(tmpl.m_nEquipType);
}

// Steps through the profession ids from 1 up to END, which must therefore be consecutive. One
// refusal is enough to give the list of names, each with a space before it; a null piece is
// refused by all and yields an empty text.
std::string EquipmentManager::GetProfessionDesc(const Equipment* piece) {
    std::string names;
    bool isForAll = true;
    for (int32_t id = 1; PROFESSION{id} != PROFESSION::END; ++id) {
        if (piece && CanBeEquipByPro(*piece, PROFESSION{id})) {
            names += " " + GetProfName(PROFESSION{id});
        } else {
            isForAll = false;
        }
    }
    return isForAll ? "无限制" : names;
}

}  // namespace model
