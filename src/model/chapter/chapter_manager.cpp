/*
 * Keeps the campaign state current and derives from it how many tries and sweeps the player has
 * left. Tries, stars and kill rewards are merged into the kept maps, while progress and closed
 * cities go to the ChapterProgress base. Tries left are computed on demand from the VIP level and
 * the used counts, but each city's sum is stored, so after a change of the VIP level it is out of
 * date until UpdateAllTimes or UpdateOneCityTimes runs.
 */
#include "model/chapter/chapter_manager.h"

#include <algorithm>

#include "base/number.h"
#include "model/currency/currency_manager.h"
#include "model/vip/vip_manager.h"

namespace model {
namespace {

// The result for a stage with neither a try limit nor an energy cost.
constexpr int32_t MAX_SWEEPS = 99;

// A push names only what has changed.
template <typename Map>
void Merge(Map& kept, const Map& pushed) {
    // No entry is removed here, so a used count goes back to 0 only when a push names that stage
    // with 0.
    for (const auto& [key, value] : pushed) kept.insert_or_assign(key, value);
}

}  // namespace

ChapterManager::ChapterManager() : ChapterProgress(rules::LoadChapterTemplates(ContentDir())) {}

void ChapterManager::InitMsgMap() {
    HandleRefusal(MSG_TAG::CHAPTER_CHALLENGE);
    HandleSuccess(&ChapterManager::OnReqChapterInfo);
    HandleSuccess(&ChapterManager::OnDealChapterOpenInfo);
    HandleSuccess(&ChapterManager::OnDealChallengeTimes);
    HandleSuccess(&ChapterManager::OnDealStarInfo);
    HandleSuccess(&ChapterManager::OnDealWipeoutResult);
    HandleSuccess(&ChapterManager::OnDealKillRewardResult);
    // Takes refusals as well, unlike the handlers above, because a refused star reward also raises
    // a notification.
    Handle(&ChapterManager::OnDealGetStarReward);
}

// The stage must be linked to its city, whose type selects the VIP allowance. With 5 allowed and 7
// used the result is -2, so callers that need a count must clamp it.
int32_t ChapterManager::GetTriesLeft(const rules::StageTmpl& stage) const {
    const int32_t allowed = FindModel<VipManager>().GetVipparama(rules::TriesFunction(stage.m_tCity->m_nType));
    return base::ToInt(static_cast<double>(allowed) - base::ValueOr(m_ChallengeTimes, stage.m_nID));
}

// The smallest bound wins: with 3 tries left, 50 energy and a cost of 12, the bounds are 99, 3 and
// 50 / 12 = 4, which gives 3.
int32_t ChapterManager::GetMaxChallengeTimes(const rules::StageTmpl* stage) const {
    if (!stage) return 0;
    int32_t sweeps = MAX_SWEEPS;
    if (stage->m_nHasLimit > 0) sweeps = std::min(sweeps, GetTriesLeft(*stage));
    const int32_t energy = FindModel<CurrencyManager>().GetCurrency(CURRENCY_TYPE::ENERGY);
    // The check also keeps a free stage from dividing by zero.
    if (stage->m_nCredential > 0) sweeps = std::min(sweeps, energy / stage->m_nCredential);
    return std::max(sweeps, 0);
}

void ChapterManager::UpdateAllTimes() {
    for (const auto& [key, city] : m_ChapterTmplMap) UpdateOneCityTimes(key);
}

void ChapterManager::UpdateOneCityTimes(int32_t cityKey) {
    rules::CityTmpl* city = base::Find(m_ChapterTmplMap, cityKey);
    // A city without a limit keeps its m_nLastTimes untouched.
    if (!city || !city->m_bTimesLimit) return;
    double tries = 0;
    for (const auto& [index, stage] : city->m_tStages)
        if (stage.m_nHasLimit > 0) tries += GetTriesLeft(stage);
    city->m_nLastTimes = base::ToInt(tries);
}

void ChapterManager::OnReqChapterInfo(const message::MsgAckChapterInfo& push) {
    Advance(push.m_Progress);
}

void ChapterManager::OnDealChapterOpenInfo(const message::MsgAckChapterOpenInfo& push) {
    SetClosedCities(push.m_tCloseMap);
    common::DispatchNotification(NOTIFY_TAG::CHAPTER_REFRESH_MAIN);
}

void ChapterManager::OnDealChallengeTimes(const message::MsgAckChallengeTimes& push) {
    Merge(m_ChallengeTimes, push.m_tChallengeTimes);
    // The stored city sums depend on the used counts, so they are rebuilt after the merge, not
    // before.
    UpdateAllTimes();
}

void ChapterManager::OnDealStarInfo(const message::MsgAckChallengeStarInfo& push) {
    Merge(m_tStarInfo, push.m_tStarInfo);
}

void ChapterManager::OnDealWipeoutResult(const message::MsgAckChapterWipeOut& reply) {
    common::DispatchNotification(NOTIFY_TAG::CHAPTER_REFRESH_UPDATE);
    // The drops are handed to the presenter alone; without one they are not kept.
    if (auto* presenter = FindPresenter<WipeOutPresenter>()) presenter->ShowSweeps(reply.m_dropItemList);
}

void ChapterManager::OnDealKillRewardResult(const message::MsgAckKillReward& push) {
    Merge(m_tKillRewardMap, push.killrewardmap);
}

void ChapterManager::OnDealGetStarReward(const message::MsgAckGetStarReward& reply) {
    if (ToastIfRefused(reply)) return common::AddNotification(NOTIFY_TAG::CHAPTER_STARREWARD_NONE);
    // The listeners get a copy of the drops with shared ownership, so it does not depend on the
    // reply's lifetime.
    common::DispatchNotification(NOTIFY_TAG::CHAPTER_GET_STARREWARD,
                                 std::make_shared<std::vector<rules::CityDrop>>(reply.m_dropList), reply.m_preStar);
}

}  // namespace model
