/*
 * Turns a drop's type and template id into what a reward popup shows: a name with its colors, a
 * picture frame, or a finished text row. Names and pictures come from the manager that owns the
 * type, and RewardRows chains GetDropName and RewardRow for a whole list. A type or template that
 * cannot be resolved still gives a displayable name, marked as not known.
 */
#include "model/item/drop_manager.h"

#include "base/number.h"
#include "model/core/optional_picture.h"
#include "model/currency/currency_manager.h"
#include "model/item/item_manager.h"
#include "rules/ranger/quality_color.h"

namespace model::DropManager {
namespace {

using common::GetDesc;

DropName Unknown(const std::string& name) {
    return {.m_name = name, .m_bKnown = false};
}

CurrencyInfo CurrencyOf(int32_t type) {
    return FindModel<CurrencyManager>().GetCurrencyInfo(CURRENCY_TYPE{type}, "big");
}

}  // namespace

DropName GetDropName(DROP_TYPE nType, int32_t nTmpl) {
    switch (nType) {
        case DROP_TYPE::ITEM:
            if (const auto* tmpl = FindModel<ItemManager>().GetItemTmpl(nTmpl))
                return InQualityColors(tmpl->m_sName, tmpl->m_nQuality);
            // The id is appended to the text, so a missing item 1234 can be identified on screen.
            return Unknown(GetDesc("没模板的物品") + std::to_string(nTmpl));
        // A currency without a name gives an empty one and is not marked as unknown.
        case DROP_TYPE::CURRENCY: return {CurrencyOf(nTmpl).m_name.value_or("")};
        case DROP_TYPE::RANGER_EXP: return {GetDesc("将领经验")};
        case DROP_TYPE::PLAYER_EXP: return {GetDesc("军团经验")};
        case DROP_TYPE::RANGER:
            if (const auto* tmpl = FindModel<RangerManager>().GetRangerTmpl(nTmpl))
                return InQualityColors(tmpl->m_sName, tmpl->m_nStar);
            // Rangers take their colors from the star count, where items use their quality.
            return Unknown(GetDesc("没模板的将领"));
        default: return Unknown(GetDesc("掉落类型错误"));
    }
}

DropName InQualityColors(std::string name, int32_t quality) {
    const rules::QualityColor& colors = rules::GetQualityColor(quality);
    return {std::move(name), colors.color, colors.stroke};
}

PortraitFrame GetDropDisFrame(DROP_TYPE nType, int32_t nTmpl) {
    switch (nType) {
        case DROP_TYPE::ITEM: return {FindModel<ItemManager>().GetItemIcon(nTmpl)};
        case DROP_TYPE::CURRENCY: return {CurrencyOf(nTmpl).m_icon};
        case DROP_TYPE::RANGER_EXP: return {LoadIfPresent("view/icon/currency_big/ranger_exp.png")};
        case DROP_TYPE::PLAYER_EXP: return {LoadIfPresent("view/icon/currency_big/player_exp.png")};
        case DROP_TYPE::RANGER: return FindModel<RangerManager>().GetHeadFrameFromTmpl(nTmpl);
        // An unknown type gives an empty frame, while GetDropName gives a text for it.
        default: return {};
    }
}

PopupItemInfo RewardRow(const DropName& name, std::string_view amount, int32_t id, std::string_view prefix) {
    // Prefix "+", name "Gold" and amount "50" give "+Gold*50".
    return {fmt::format("{}{}*{}", prefix, name.m_name, amount), name.m_fill, name.m_stroke, id};
}

PopupItemInfo RewardRow(const DropName& name, double amount, int32_t id, std::string_view prefix) {
    // The formatted number is a temporary, which lives until the other overload has copied it into
    // the row's text.
    return RewardRow(name, base::FormatNumber(amount), id, prefix);
}

std::vector<PopupItemInfo> RewardRows(const rules::Drops& drops) {
    std::vector<PopupItemInfo> rows;
    // Rows keep the order of the drops, and two drops of the same item stay two rows.
    for (const rules::Drop& drop : drops)
        rows.push_back(RewardRow(GetDropName(drop.m_nType, drop.m_nID), drop.m_nAmount, drop.m_nID));
    return rows;
}

}  // namespace model::DropManager
