#include "model/upgrade/upgrade_manager.h"

#include <algorithm>

#include "base/number.h"
#include "model/core/sync_timer.h"
#include "model/item/item_manager.h"
#include "model/player/player_param_manager.h"
#include "model/ranger/ranger_manager.h"
#include "model/vip/vip_manager.h"

namespace model {

UpgradeManager::UpgradeManager() : UpgradeTemplates(rules::LoadUpgradeTemplates(ContentDir())) {
    for (auto& [tmplId, row] : m_tComposeTmplMapKey) row.rangerTmpl = FindModel<RangerManager>().GetRangerTmpl(tmplId);
}

void UpgradeManager::InitMsgMap() {
    HandleSuccess(&UpgradeManager::OnCompose);
    HandleSuccess(&UpgradeManager::OnUpdateStar);
}

std::string_view UpgradeManager::WAKE_DESC(int32_t awakenum) {
    static constexpr std::array NAMES{"白",   "白+1", "白+2", "白+3", "绿",   "绿+1", "绿+2",
                                      "绿+3", "蓝",   "蓝+1", "蓝+2", "蓝+3", "紫",   "紫+1",
                                      "紫+2", "紫+3", "橙",   "橙+1", "橙+2", "橙+3", "橙+4"};
    return NAMES[std::clamp<int32_t>(awakenum, 1, NAMES.size()) - 1];
}

void UpgradeManager::RefreshRangerList() {
    m_tComposeTmplMap.clear();
    for (auto& [tmplId, row] : m_tComposeTmplMapKey) {
        if (!FindModel<RangerManager>().CanCreateRanger(tmplId)) continue;
        row.haveamount = FindModel<ItemManager>().GetItemNum(row.soulid);
        m_tComposeTmplMap.push_back(&row);
    }
    m_bisExist = std::ranges::any_of(m_tComposeTmplMap, &rules::ComposeRangerTmpl::IsComplete);
    // Stable, so that equals stay in the order of their template ids.
    std::ranges::stable_sort(m_tComposeTmplMap, std::greater(), [](const rules::ComposeRangerTmpl* row) {
        return std::pair(base::Ratio(static_cast<double>(row->haveamount), row->soulamount), row->rangerTmpl->m_nStar);
    });
}

bool UpgradeManager::GetIsWake(const rules::RangerTmpl* tmpl) const {
    const auto* needs = tmpl ? base::Find(m_tControlTem, tmpl->m_nAwakeitem) : nullptr;
    return needs && std::ranges::all_of(*needs, [](const rules::AwakeTmpl& need) {
               return FindModel<ItemManager>().GetItemNum(need.tmplid) >= need.succrate;
           });
}

bool UpgradeManager::GetIsRedDot() const {
    return std::ranges::any_of(FindModel<RangerManager>().GetRangerList(rules::FILTER::NONE),
                               [this](const rules::RangerPtr& ranger) { return GetIsWake(ranger->m_tTmpl); });
}

bool UpgradeManager::GetDrawIsRedDot() {
    RefreshRangerList();
    const auto& params = FindModel<PlayerParamManager>();
    const int64_t now = GetServerTime();
    const int32_t freeCheapDraws = FindModel<VipManager>().GetVipparama(VipFuncType::DRAWRANGERRUNEFREETIME);
    const bool isCheapDue = freeCheapDraws > params.GetParam(rules::DRAWRANGER_PARAM_RUNEFREEUSED) &&
                            params.GetParamLong(rules::DRAWRANGER_PARAM_RUNEFREETIME) < now;
    return isCheapDue || params.GetParamLong(rules::DRAWRANGER_PARAM_GOLDFREETIME) <= now;
}

void UpgradeManager::OnCompose(const message::MsgAckComposeRanger& reply) {
    const rules::ComposeRangerTmpl* composed = base::Find(m_tComposeTmplMapKey, reply.resulttmplid);
    if (auto* popups = FindPresenter<UpgradePresenter>(); popups && composed) popups->ShowComposed(*composed);
    common::AddNotification(NOTIFY_TAG::DRAWRANGER_COMPOSE_UPDATE, m_nSortID);
}

void UpgradeManager::OnUpdateStar(const message::MsgAckStarRanger& /*reply*/) {
    if (!m_tRangerInfo) return;
    const rules::RangerPtr raised = FindModel<RangerManager>().GetRanger(m_tRangerInfo->m_nID);
    if (auto* popups = FindPresenter<UpgradePresenter>(); popups && raised)
        popups->ShowStarRaised(*m_tRangerInfo, *raised);
    common::AddNotification(NOTIFY_TAG::DRAWRANGER_COMPOSE_UPDATE, m_tRangerInfo->m_tTmpl->m_nSortID);
}

}  // namespace model
