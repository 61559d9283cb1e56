// Drawing rangers from the recruit packs, and the ticks that raise the red dots when a free draw falls due.
#pragma once

#include <functional>

#include "message/drawranger.h"
#include "model/core/manager_base.h"
#include "model/core/optional_picture.h"
#include "platform/host/scheduler.h"
#include "rules/drawranger/draw_packs.h"
#include "rules/player/player_params.h"

namespace model {

using message::DrawResult;

// Opens the result of a draw on the current screen. With a next step, a tap on it closes it and takes that step.
class DrawRangerPresenter {
public:
    virtual ~DrawRangerPresenter() = default;

    virtual void ShowDrawResult(const std::vector<DrawResult>& results, int32_t packId, int32_t drawType,
                                std::function<void()> next, int32_t price) = 0;
};

// The draw that was sent last, for the result's continue button.
struct DrawHistory {
    int32_t packID = 0;
    int32_t drawType = 0;
    int32_t drawPrice = 0;  // as the caller showed or charged it; 0 for a free draw
};

class DrawRangerManager : public Manager<MGR_TAG::DRAWRANGER>, public rules::DrawPacks {
public:
    DrawRangerManager();
    void InitMsgMap() override;

    // Checks neither prices nor free rules: the callers do, and the server decides.
    void DrawRanger(int32_t packId, int32_t drawType, int32_t price);

    std::optional<int32_t> GetFirstPackId() const;
    int32_t GetNextPackId(int32_t packId) const;
    int32_t GetPrePackId(int32_t packId) const;
    platform::Picture GetPackIcon(int32_t packId) const;
    // Index 1 the cheap draw, 2 the gold draw, 3 ten draws; 0 for a pack that does not exist.
    int32_t GetPriceTTF(int32_t packId, int32_t index) const;
    static bool GetIsRedDot() { return false; }

    // The free rules. Free cheap draws are left today and their time has come.
    static bool IsRuneFree();
    // The recruit screen goes by the gold draw's time alone,
    static bool IsGoldFreeByTime();
    // the result's continue button by today's count alone.
    static bool IsGoldFreeByCount();
    // Seconds until the free draw of a parameter, never below 0.
    static int64_t Remaining(int32_t timeKey);

    DrawHistory m_DrawHistory;
    // The next step of the reveal of the last draw, until the player has tapped through it.
    std::function<void()> extractioin;

private:
    struct FreeDrawTick {
        int32_t m_timeKey = 0;
        int64_t m_lastTime = 0;
        std::optional<platform::TimerId> m_timer;
    };

    void OnDrawResult(const message::MsgAckDrawRanger& reply);
    void Show(const std::vector<DrawResult>& results, std::function<void()> next) const;
    void Watch(FreeDrawTick& tick);

    FreeDrawTick m_rune{.m_timeKey = rules::DRAWRANGER_PARAM_RUNEFREETIME};  // m_LastTime, m_SchuldeId
    FreeDrawTick m_gold{.m_timeKey = rules::DRAWRANGER_PARAM_GOLDFREETIME};  // m_LastTime2, m_SchuldeId2
};

// Whether a drawn reward is a ranger, and which: a ranger, or one owned already and delivered as an item.
std::optional<int32_t> DrawnRanger(const DrawResult& result);

}  // namespace model
