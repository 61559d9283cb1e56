// The player's campaign as the server pushes it: progress, tries, stars and kill rewards.
#pragma once

#include "message/chapter.h"
#include "model/core/manager_base.h"
#include "rules/chapter/chapter_progress.h"

namespace model {

// Shows what a wipe-out brought. The view floor implements it.
class WipeOutPresenter {
public:
    virtual ~WipeOutPresenter() = default;
    virtual void ShowSweeps(const rules::SweepDrops& sweeps) = 0;
};

class ChapterManager : public Manager<MGR_TAG::CHAPTER>, public rules::ChapterProgress {
public:
    // The city being fought, with the stars last shown for it.
    struct CurrentChapter {
        int32_t m_nCitykey = 0;
        int32_t m_nTtar = 0;
        std::string m_sName;
    };

    ChapterManager();
    void InitMsgMap() override;

    // No stars for a city without an entry.
    rules::ChapterStarReward GetStarInfo(int32_t cityKey) const { return base::ValueOr(m_tStarInfo, cityKey); }
    // What the VIP level allows a limited stage, less the tries used; it may be negative.
    int32_t GetTriesLeft(const rules::StageTmpl& stage) const;
    // The most sweeps that one wipe-out may ask for.
    int32_t GetMaxChallengeTimes(const rules::StageTmpl* stage) const;
    void UpdateAllTimes();
    void UpdateOneCityTimes(int32_t cityKey);

    std::map<int32_t, int32_t> m_ChallengeTimes;  // Tries used, by stage tag.
    std::map<int32_t, rules::ChapterStarReward> m_tStarInfo;
    std::map<int32_t, rules::ChpaterKillReward> m_tKillRewardMap;
    int32_t m_nPreChallengeId = 0;  // The stage tag last challenged.
    int32_t m_nWipeTimes = 1;       // The sweep count chosen on the stage board.
    std::optional<CurrentChapter> m_tCurrentChaper;

private:
    void OnReqChapterInfo(const message::MsgAckChapterInfo& push);
    void OnDealChapterOpenInfo(const message::MsgAckChapterOpenInfo& push);
    void OnDealChallengeTimes(const message::MsgAckChallengeTimes& push);
    void OnDealStarInfo(const message::MsgAckChallengeStarInfo& push);
    void OnDealWipeoutResult(const message::MsgAckChapterWipeOut& reply);
    void OnDealKillRewardResult(const message::MsgAckKillReward& push);
    void OnDealGetStarReward(const message::MsgAckGetStarReward& reply);
};

}  // namespace model
