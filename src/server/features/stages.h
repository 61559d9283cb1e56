// The campaign's requests: challenging a stage, wiping out a city and opening its star chest, with all that they pay.
#pragma once

#include "message/chapter.h"
#include "rules/item/drop.h"
#include "server/core/feature.h"
#include "server/features/campaign_tables.h"

namespace server {

class Stages : public Feature {
public:
    explicit Stages(Player& player);

private:
    void Challenge(const message::MsgDoChapterChlg& request);
    message::MsgAckChapterWipeOut WipeOut(const message::MsgDoChapterWipeOut& request);
    message::MsgAckGetStarReward OpenChest(const message::MsgDoGetStarReward& request);

    // Takes the tries and the energy for so many fights.
    void Admit(const rules::StageTmpl& stage, int32_t fights);
    rules::Drops PayWin(int32_t stageTag, int32_t rounds);

    const CampaignSetup& Setup() const { return Table(LoadCampaignSetup); }
    const StageSetup& SetupOf(const rules::StageTmpl& stage) const;
    rules::Drops Earnings(const rules::StageTmpl& stage, bool isFirstWin) const;
    rules::Drops WinLoot(const rules::StageTmpl& stage, bool isFirstWin) const;
    rules::Drops SweepLoot(const rules::CityTmpl& city) const;
};

}  // namespace server
