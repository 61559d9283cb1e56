/*
 * Shows whether a piece can be turned into its next tier, what that changes and what it consumes,
 * and sends the request. The constructor chooses between a refusal and the full page, whose recipe
 * becomes a row of icons. Each equipment ingredient has an entry in the candidate table, which is
 * shared with the icons and the screen: choices are written there, and Rebuild reads them back.
 */
#include "view/smithy/rebuild_page.h"

#include <cmath>

#include "message/equipment.h"
#include "model/item/equipment_manager.h"
#include "model/item/item_manager.h"
#include "view/core/view.h"
#include "view/smithy/piece_info.h"
#include "view/smithy/simple_icon.h"

namespace view::smithy {
namespace {

constexpr double kStripWidth = 400;
constexpr double kIconStep = 100;
constexpr double kIconY = 5;
constexpr int32_t NOTHING_CHOSEN = 0x1E000D;

}  // namespace

// The piece must not be null. A missing table is replaced by an empty one, so the methods use
// m_candidates unchecked.
VSmithyRebuild::VSmithyRebuild(rules::EquipmentPtr piece, std::shared_ptr<EquipCandidateTable> candidates)
    : myEquipment(std::move(piece)),
      m_candidates(candidates ? std::move(candidates) : std::make_shared<EquipCandidateTable>()) {
    On("OnRebuild", [this] { Rebuild(); });
    // The 1 is VSmithyHandle::REFINE, the tab of the strengthen page.
    On("GoToRefine", [] { AddNotification(NOTIFY_TAG::SMITHY_HANDLE_CHANGE, 1); });
    AddLayout("ccb/smithy/rebuildpage.ccbi");
    ShowPieceInfo(*this, *myEquipment);

    const rules::EquipmentTmpl& tmpl = myEquipment->Tmpl();
    // Two cases refuse: stars still to gain, or no next tier. At 9 of 10 stars the page points to
    // strengthening, even for a piece that has no next tier.
    if (myEquipment->m_nStar < tmpl.m_nStarMax || tmpl.m_nRebuildEquipID == 0) {
        ShowCantRebuild(myEquipment->m_nStar < tmpl.m_nStarMax);
        return;
    }

    m_canRebuildNode->SetVisible(true);
    m_cantRebuildNode->SetVisible(false);
    m_rebuildMenu->SetEnabled(true);
    m_rebuildPrice->SetNumber(FindModel<EquipmentManager>().GetRebuildCost(myEquipment.get()));
    ShowBeforeAndAfter();
    // Without a recipe the page stays open and enabled, just with no icons.
    if (tmpl.m_nRebuildTmpl == 0) return;
    const auto* recipe = base::Find(FindModel<EquipmentManager>().m_tRebuildTmpl, tmpl.m_nRebuildTmpl);
    if (recipe) ShowRecipe(*recipe);
}

void VSmithyRebuild::ShowCantRebuild(bool canStrengthen) {
    m_canRebuildNode->SetVisible(false);
    m_cantRebuildNode->SetVisible(true);
    m_rebuildMenu->SetEnabled(false);
    m_goToRifine->SetEnabled(canStrengthen);
    m_cantTips->SetText(canStrengthen ? "请先强化到顶级再来提炼" : "你的装备已经最流弊了");
}

// For a next tier with base 100 and 2.5 per star, a piece with 5 stars shows floor(100 + 2.5 * 5)
// = 112. If the next tier is unknown, the labels for it stay as the layout has them.
void VSmithyRebuild::ShowBeforeAndAfter() {
    const auto& equipment = FindModel<EquipmentManager>();
    const rules::EquipmentTmpl& tmpl = myEquipment->Tmpl();
    m_beforeLvl->SetText(EquipmentManager::GetLevelDescByTmpl(tmpl));
    m_beforeAttr->SetText(AttrText(myEquipment->m_nBaseAttrType, myEquipment->m_nBaseAttrValue));

    const auto* next = FindModel<ItemManager>().GetItemTmpl<rules::EquipmentTmpl>(tmpl.m_nRebuildEquipID);
    if (!next) return base::LogError("equipment {} leads to the unknown tier {}", tmpl.m_nID, tmpl.m_nRebuildEquipID);
    m_afterLvl->SetText(EquipmentManager::GetLevelDescByTmpl(*next));
    // The stars are carried over into the next tier.
    if (const auto base = equipment.GetBaseAttr(next->m_nBaseAttrID))
        m_afterAttr->SetText(
            AttrText(base->m_nType, std::floor(base->m_nValue + next->m_nStarAttr * myEquipment->m_nStar)));
}

void VSmithyRebuild::ShowRecipe(const std::map<int32_t, int32_t>& recipe) {
    const auto& items = FindModel<ItemManager>();
    for (const auto& [tmplId, needed] : recipe) {
        const rules::ItemTmpl* ingredient = items.GetItemTmpl(tmplId);
        if (!ingredient) {
            base::LogError("the recipe {} names the unknown template {}", myEquipment->Tmpl().m_nRebuildTmpl, tmplId);
            // Leaves out this icon only; the rest of the recipe is still shown.
            continue;
        }
        // Pieces of equipment differ, so the player picks among them and the icon gets the table.
        // Other goods are merely counted and get none.
        if (ingredient->m_nType == rules::ITEM_TYPE::EQUIPMENT) {
            const int64_t have = std::ssize(CandidatesFor(tmplId).m_pieces);
            nodeList.push_back(std::make_shared<VSmithySimpleIcon>(tmplId, needed, have, m_candidates, myEquipment));
        } else {
            nodeList.push_back(
                std::make_shared<VSmithySimpleIcon>(tmplId, needed, items.GetItemNum(tmplId), nullptr, myEquipment));
        }
    }
    // Centres the row: three icons give (400 - 300) / 2 = 50 and stand at 50, 150 and 250. With
    // more than four, left turns negative and the row runs over both ends.
    const double left = (kStripWidth - std::ssize(nodeList) * kIconStep) / 2;
    for (int index = 1; const NodePtr& icon : nodeList) {
        icon->SetPosition(left + (index - 1) * kIconStep, kIconY);
        m_needList->AddChild(icon, 0, index++);
    }
}

// Gives the entry for a template, filling it on first use. A known entry is returned untouched,
// which is what keeps the player's choice when the pages are rebuilt.
EquipCandidates& VSmithyRebuild::CandidatesFor(int32_t tmplId) {
    if (const auto found = m_candidates->find(tmplId); found != m_candidates->end()) return found->second;
    using Filter = EquipmentManager::FILTER_TYPE;
    // A new entry starts with position 1 chosen, so the first piece found is preselected.
    EquipCandidates& candidates = (*m_candidates)[tmplId];
    const rules::EquipmentList pieces = FindModel<EquipmentManager>().GetEquipmentList(
        Filter::NOTHATID | Filter::TMPLID | Filter::EQUIPED, true, tmplId, myEquipment->m_nID);
    // The filter's wearer test shares the template id as its parameter, so a worn piece could pass it.
    for (const rules::EquipmentPtr& piece : pieces)
        if (piece->m_nID != 0 && piece->m_nRangerID == 0) candidates.m_pieces.push_back(piece);
    return candidates;
}

// Takes the chosen piece of every entry, in order of template id. An entry without pieces has
// nothing at its position, so the error shows and nothing is sent.
void VSmithyRebuild::Rebuild() {
    message::MsgDoRebuildEquipment request{.m_nEid = myEquipment->m_nID};
    for (const auto& [tmplId, candidates] : *m_candidates) {
        const rules::EquipmentPtr chosen = candidates.Chosen();
        if (!chosen) return PopError(GetErrDesc(NOTHING_CHOSEN));
        request.m_tConsumed.push_back(chosen->m_nID);
    }
    // The page itself does not change here; the screen replaces it on SMITHY_HANDLEINFO_UPDATE.
    SendMsg(std::move(request));
}

}  // namespace view::smithy
