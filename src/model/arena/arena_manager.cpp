/*
 * Keeps the arena state that the server sends and turns it into what the views read. The handlers
 * for the record, opponents, rewards and fight records replace what was stored, then raise one
 * refresh without data, so the views read the members again. Two flows depend on a member set
 * before the request goes out: m_nIndex for the challenge that follows a paid cooldown, and tmplid
 * for the reward being claimed.
 */
#include "model/arena/arena_manager.h"

#include "model/core/presenter.h"
#include "model/item/drop_manager.h"
#include "model/vip/vip_manager.h"

namespace model {
namespace {

void Fresh() {
    common::AddNotification(NOTIFY_TAG::ARENA_MAIN_FRESH);
}

}  // namespace

ArenaManager::ArenaManager() : ArenaTemplates(rules::LoadArenaTemplates(ContentDir())) {}

void ArenaManager::InitMsgMap() {
    HandleSuccess(&ArenaManager::OnChallengeInfo);
    HandleSuccess(&ArenaManager::OnEnemies);
    HandleSuccess(&ArenaManager::OnRewards);
    HandleSuccess(&ArenaManager::OnRecords);
    HandleSuccess(&ArenaManager::OnSpeeded);
    HandleSuccess(&ArenaManager::OnRanks);
    HandleSuccess(&ArenaManager::OnRewardClaimed);
    // The battle and the new counts come as pushes of their own.
    HandleRefusal(MSG_TAG::ARENA_CHALLENGE_TARGET);
    HandleRefusal(MSG_TAG::ARENA_BUY_CHALLENGETIME);
    HandleRefusal(MSG_TAG::ARENA_VIEW_CHANGE);
}

// Walks the configured tiers, not the pushed map, so a pushed win count without a tier is dropped.
// With tiers 3, 6 and 9, and a push of 3 as RECEIVED and 6 as NOTRECEIVE, the list holds 6, then 9
// as NOTFINISH, and m_rewardChange is 1.
void ArenaManager::UpdateArenaReward(const std::map<int32_t, message::RewardInfo>& rewardInfoMap) {
    m_rewardInfo.clear();
    m_rewardChange = 0;
    for (const auto& [win, tier] : m_tWinRewardMap) {
        const auto pushed = rewardInfoMap.find(win);
        if (pushed == rewardInfoMap.end()) {
            m_rewardInfo.push_back({win, REWARD_TYPE::NOTFINISH});
            continue;
        }
        if (pushed->second.stat == REWARD_TYPE::RECEIVED) continue;
        if (pushed->second.stat == REWARD_TYPE::NOTRECEIVE) m_rewardChange = 1;
        m_rewardInfo.push_back(pushed->second);
    }
}

// The pointer leads into m_enemysInfo and must not be kept past the next OnEnemies.
const message::EnemyInfo* ArenaManager::GetEnemy(int32_t slot) const {
    const auto enemy = m_enemysInfo.find(slot);
    return enemy != m_enemysInfo.end() && enemy->second.IsOpponent() ? &enemy->second : nullptr;
}

int32_t ArenaManager::RankListLength() const {
    // Ranks 1, 2, 3 and 5 give 3.
    int32_t length = 0;
    while (m_rankInfo.contains(length + 1)) ++length;
    return length;
}

int32_t ArenaManager::GetBuyableTimes() const {
    const int32_t allowed = FindModel<VipManager>().GetVipparama(rules::VipFuncType::ARENACHALLENGEBUYTIMES);
    // Before the first push nothing counts as bought.
    const int32_t bought = m_challengeInfo ? m_challengeInfo->lastchalbuytime : 0;
    return std::max(allowed - bought, 0);
}

void ArenaManager::OnChallengeInfo(const message::MsgAckInfoChallenge& push) {
    m_challengeInfo = push.challengeInfo;
    Fresh();
}

void ArenaManager::OnEnemies(const message::MsgAckInfoEnemy& reply) {
    m_enemysInfo = reply.enemyInfoMap;
    Fresh();
}

void ArenaManager::OnRewards(const message::MsgAckInfoReward& push) {
    UpdateArenaReward(push.rewardInfoMap);
    Fresh();
}

void ArenaManager::OnRecords(const message::MsgAckInfoCamera& push) {
    m_cameraInfo = push.cameraMap;
    Fresh();
}

void ArenaManager::OnSpeeded(const message::MsgAckViewSpeeded&) {
    // The slot is looked up only now, so the id sent belongs to the current opponents; an empty
    // slot ends the flow without a battle.
    const message::EnemyInfo* enemy = GetEnemy(m_nIndex);
    if (!enemy) return;
    // Set before the request, since CombatManager::Leave opens the return view.
    Ui().AddReturnView(NOTIFY_TAG::ARENA_MAINVIEW_OPEN, {});
    SendMsg(message::MsgDoChallengeTarget{.m_nSlot = m_nIndex, .m_nTargetId = enemy->id});
}

void ArenaManager::OnRanks(const message::MsgAckRequireRank& reply) {
    m_rankInfo = reply.rankMap;
    if (auto* presenter = FindPresenter<ArenaPresenter>()) presenter->ShowRanks();
}

void ArenaManager::OnRewardClaimed(const message::MsgAckGetSerialWinReward&) {
    // The reply is not read: the item shown is the one in tmplid, and an unknown name shows
    // nothing.
    const DropName name = DropManager::GetDropName(DROP_TYPE::ITEM, tmplid);
    if (name.m_bKnown) Ui().PushRewards({DropManager::RewardRow(name, 1, tmplid)});
}

}  // namespace model
