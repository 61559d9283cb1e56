/*
 * Raises the star of a piece for coins, and remakes a piece with full stars into its next tier.
 * Refine checks the piece and its recipe first, then matches the client's chosen pieces to the
 * ingredients, consumes these and charges coins before Remake. ConsumePieces adds further pieces
 * where an ingredient needs more than the chosen one.
 */
#include "server/features/smithy.h"

#include <algorithm>

#include "base/lookup.h"
#include "base/number.h"
#include "rules/item/equipment_rules.h"
#include "server/features/items.h"
#include "server/features/wallet.h"

namespace server {
namespace {

// The reference points into the item, so a caller must hold the described item for as long as it
// uses the piece.
const rules::Equipment& PieceOf(const rules::ItemBase& item) {
    return Found(item.As<rules::Equipment>(), NO_SUCH_ITEM);
}

}  // namespace

Smithy::Smithy(Player& player) : Feature(player) {
    On(&Smithy::Strengthen);
    On(&Smithy::Refine);
}

void Smithy::Strengthen(const message::MsgDoRefineEquipment& request) {
    const auto item = Get<Items>().Describe(request.m_nEid);
    const rules::Equipment& piece = PieceOf(*item);
    Check(piece.m_nStar < piece.Tmpl().m_nStarMax, STARS_FULL);
    Get<Items>().Change(piece.m_nID, [](OwnedItem& owned) { ++owned.m_grade; });
    Get<Wallet>().Spend(CURRENCY_TYPE::COIN, base::ToInt64(Table(rules::LoadEquipmentRules).GetRefineCost(&piece)));
}

// The client sends one chosen piece for each ingredient that is equipment; materials it leaves to the server.
message::MsgAckRebuildEquipment Smithy::Refine(const message::MsgDoRebuildEquipment& request) {
    Items& items = Get<Items>();
    const rules::EquipmentRules& rules = Table(rules::LoadEquipmentRules);
    const auto item = items.Describe(request.m_nEid);
    const rules::Equipment& piece = PieceOf(*item);
    const rules::EquipmentTmpl& tmpl = piece.Tmpl();
    Check(piece.m_nStar >= tmpl.m_nStarMax, STARS_NOT_FULL);
    Check(tmpl.m_nRebuildEquipID != 0, NO_NEXT_TIER);
    const auto& templates = Table(rules::LoadItemTemplates);
    Check(templates.GetItemTmpl<rules::EquipmentTmpl>(tmpl.m_nRebuildEquipID) != nullptr, BROKEN_RECIPE);
    const auto* recipe = base::Find(rules.m_tRebuildTmpl, tmpl.m_nRebuildTmpl);
    // 0 stands for no recipe, and the piece then costs coins alone. Any other number must be in
    // the table.
    Check(tmpl.m_nRebuildTmpl == 0 || recipe, BROKEN_RECIPE);

    std::map<int32_t, int64_t> chosen;  // by template
    for (const int64_t id : request.m_tConsumed) {
        const OwnedItem& owned = Found(base::Find(items.Owned(), id), NO_SUCH_ITEM);
        // emplace fails for a second piece of the same template, so at most one is chosen for each
        // ingredient, and the piece being refined can't pay for itself.
        Check(id != piece.m_nID && chosen.emplace(owned.m_tmplId, id).second, NOT_AN_INGREDIENT);
        Check(owned.m_wearer == 0, ITEM_IS_WORN);
    }
    for (const auto& [ingredient, count] : recipe ? *recipe : std::map<int32_t, int32_t>{}) {
        const rules::ItemTmpl& needed = Found(templates.GetItemTmpl(ingredient), BROKEN_RECIPE);
        if (needed.m_nType != rules::ITEM_TYPE::EQUIPMENT) {
            items.Spend(ingredient, count);
            continue;
        }
        const auto found = chosen.find(ingredient);
        Check(found != chosen.end(), INGREDIENT_NOT_CHOSEN);
        ConsumePieces(ingredient, count, found->second, piece.m_nID);
        // Matched pieces leave the map, so what remains after the loop belongs to no ingredient
        // and is refused.
        chosen.erase(found);
    }
    Check(chosen.empty(), NOT_AN_INGREDIENT);

    Get<Wallet>().Spend(CURRENCY_TYPE::COIN, base::ToInt64(rules.GetRebuildCost(&piece)));
    return {.m_nNewItemId = items.Remake(piece.m_nID, tmpl.m_nRebuildEquipID)};
}

void Smithy::ConsumePieces(int32_t tmplId, int32_t count, int64_t chosen, int64_t refined) {
    Items& items = Get<Items>();
    std::vector<std::pair<int32_t, int64_t>> others;  // star, id
    // Ids are gathered before the first Take, so that no piece is taken while the map is being
    // walked.
    for (const auto& [id, owned] : items.Owned())
        if (owned.m_tmplId == tmplId && owned.m_wearer == 0 && id != chosen && id != refined)
            others.emplace_back(owned.m_grade, id);
    // Lowest star first, then lowest id: for a count of 3 and others with stars 2, 0 and 1, the
    // chosen piece, the 0 and the 1 are taken.
    std::ranges::sort(others);
    Check(std::ssize(others) >= count - 1, NOT_ENOUGH_ITEMS);
    items.Take(chosen, 1);
    for (int32_t taken = 1; taken < count; ++taken) items.Take(others[taken - 1].second, 1);
}

}  // namespace server
