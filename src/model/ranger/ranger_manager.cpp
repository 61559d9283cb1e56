/*
 * Keeps the player's rangers as shared records and builds from them the sorted lists, the talents
 * and the hero checks. OnViewRanger attaches a template to each ranger before storing it, and the
 * other methods rely on that when they read m_tTmpl without a null test. Whether a ranger stands
 * in a lineup is not stored here but asked of LineupManager whenever a list is built.
 */
#include "model/ranger/ranger_manager.h"

#include <algorithm>

#include "base/log.h"
#include "message/ranger.h"
#include "model/core/optional_picture.h"
#include "model/kungfu/kungfu_manager.h"
#include "model/lineup/lineup_manager.h"

namespace model {

RangerManager::RangerManager()
    : RangerTemplates(rules::LoadRangerTemplates(ContentDir())), Portraits(rules::LoadPortraits(ContentDir())) {}

void RangerManager::InitMsgMap() {
    HandleSuccess(&RangerManager::OnViewRanger);
    Handle(&RangerManager::OnRefreshList);
}

void RangerManager::OnViewRanger(const message::MsgAckViewRanger& push) {
    for (const rules::Ranger& pushed : push.m_tRangers) {
        const rules::RangerTmpl* tmpl = GetRangerTmpl(pushed.m_nTmplID);
        if (!tmpl) {
            base::LogError("ranger {} has the unknown template {}", pushed.m_nID, pushed.m_nTmplID);
            // Only this entry is skipped; the rest of the push is still stored, and an older
            // record with the same id stays.
            continue;
        }
        auto ranger = std::make_shared<rules::Ranger>(pushed);
        ranger->m_tTmpl = tmpl;
        m_tRangerMap[pushed.m_nID] = std::move(ranger);
        // Several heads can share one sort id, so the loop marks each of them and does not stop at
        // the first.
        for (rules::RangerModelTmpl& head : m_tModelTmpl)
            if (head.m_nSortId == tmpl->m_nSortID) head.m_nHasRanger = 1;
        common::AddNotification(NOTIFY_TAG::RANGER_INFO_UPDATE, pushed.m_nID);
    }
}

void RangerManager::OnRefreshList(const message::MsgAckDismissRanger& push) {
    base::Log("Get Dismiss Ranger Message");
    base::Log("Dismiss Ranger's Result is {}", push.m_nResult);
    if (ToastIfRefused(push)) return;
    for (const int64_t id : push.m_tRangerIDs) {
        // Erasing drops the map's share only; a view that still holds the pointer keeps a valid
        // ranger.
        m_tRangerMap.erase(id);
        common::AddNotification(NOTIFY_TAG::ITEM_CHANGE);
    }
}

rules::RangerPtr RangerManager::GetRanger(int64_t rangerId) const {
    return base::ValueOr(m_tRangerMap, rangerId);
}

rules::RangerList RangerManager::GetRangerList(int32_t filter, int32_t /*param*/, size_t nFix) const {
    const auto& lineups = FindModel<LineupManager>();
    rules::RangerList list;
    // The filter names what is left out: the ATTEND bit removes lineup members, the STANDBY bit
    // the others.
    for (const auto& [id, ranger] : m_tRangerMap)
        if (!(filter & (lineups.IsRangerAttend(id) ? rules::FILTER::ATTEND : rules::FILTER::STANDBY)))
            list.push_back(ranger);

    // Descending on each field, and lineup membership outweighs the rest: a member of quality 1
    // precedes a reserve of quality 3. Full ties keep id order.
    std::ranges::stable_sort(list, std::greater(), [&](const rules::RangerPtr& ranger) {
        return std::tuple(lineups.IsRangerAttend(ranger->m_nID), ranger->m_nQuality, ranger->m_tTmpl->m_nStar,
                          ranger->m_nLevel, ranger->m_nTmplID);
    });
    int32_t place = 0;
    // Writes into the shared rangers although the method is const: each one remembers its place,
    // from 1, under this filter. Done before padding, so placeholders get no place.
    for (const rules::RangerPtr& ranger : list) ranger->m_tSortIndex[filter] = ++place;
    rules::PadWithPlaceholders(list, nFix);
    return list;
}

rules::RangerList RangerManager::GetExpedtionRangerList() const {
    // Padding happens before the removal, so the result can be shorter than four: two rangers and
    // two placeholders, with one ranger on the expedition, leave three entries.
    rules::RangerList list = GetRangerList(rules::FILTER::NONE);
    // If the registered manager does not implement ExpeditionRoster, the cast gives null and the
    // list stays whole.
    if (const auto* roster = dynamic_cast<ExpeditionRoster*>(Registry::Instance().FindModel(MGR_TAG::EXPEDITION)))
        std::erase_if(list, [&](const rules::RangerPtr& ranger) {
            return !rules::IsPlaceholder(ranger) && roster->IsRangerAttend(ranger->m_nID);
        });
    return list;
}

bool RangerManager::HasRanger(int32_t tmplId) const {
    const rules::RangerTmpl* tmpl = GetRangerTmpl(tmplId);
    return tmpl && std::ranges::any_of(m_tRangerMap, [&](const auto& owned) {
               // Compares sort ids, so owning another template with the same sort id counts as
               // well.
               return owned.second->m_tTmpl->m_nSortID == tmpl->m_nSortID;
           });
}

std::map<int32_t, Talent> RangerManager::GetTalent(int64_t rangerId) const {
    std::map<int32_t, Talent> talents;
    const rules::RangerPtr ranger = GetRanger(rangerId);
    if (!ranger) return talents;
    // A slot whose kungfu has no template is left out, so the map can have gaps.
    for (const auto& [slot, talent] : GetTalentSlots(*ranger->m_tTmpl))
        if (const auto* kungfu = FindModel<KungfuManager>().GetKungfuTmpl(talent.m_nKungfuid))
            talents[slot] = {talent.m_nAwake, talent.m_bIsopen, kungfu};
    return talents;
}

PortraitFrame RangerManager::GetPortraitFrame(int32_t headId, rules::FRAMETYPE type) const {
    const platform::Picture image = LoadIfPresent(fmt::format("view/head/{}.pvr.ccz", headId));
    if (!image) return {};
    // The cut depends on the size of the picture, so the image has to be loaded first.
    const rules::PortraitCut cut = GetCut(headId, type, image.rect.width, image.rect.height);
    return {image.Cut({cut.m_nX, cut.m_nY, cut.m_nWidth, cut.m_nHeight}), cut.m_nScale};
}

PortraitFrame RangerManager::GetHeadFrameFromTmpl(int32_t tmplId) const {
    const rules::RangerTmpl* tmpl = GetRangerTmpl(tmplId);
    return tmpl ? GetPortraitFrame(tmpl->m_nHeadID) : PortraitFrame();
}

platform::Picture RangerManager::GetProfession(rules::PROFESSION profession) {
    return LoadIfPresent(fmt::format("view/icon/profession/{}.png", static_cast<int32_t>(profession)));
}

}  // namespace model
