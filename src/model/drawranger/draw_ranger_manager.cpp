/*
 * Requests draws, reveals the results on screen, and watches for the times of the next free draws.
 * DrawRanger records the draw's details, and Show passes them to the presenter along with the
 * results of the reply. When several results include rangers, OnDrawResult builds a chain of
 * callbacks that shows one ranger per step and then everything. Apart from that, PLAYERPARAM_DRAWR
 * makes Watch compare the free-draw times and run a timer for each one still ahead.
 */
#include "model/drawranger/draw_ranger_manager.h"

#include <algorithm>

#include "model/core/sync_timer.h"
#include "model/player/player_param_manager.h"
#include "model/vip/vip_manager.h"
#include "platform/engine.h"
#include "rules/item/drop.h"

namespace model {
namespace {

using rules::DROP_TYPE;

// A chain keeps its own copies, since the reply is gone when the player taps.
class Reveal {
public:
    Reveal(std::vector<DrawResult> results, std::vector<DrawResult> rangers)
        : m_results(std::move(results)), m_rangers(std::move(rangers)) {}

    // The second ranger on the first call, then the next; after the last one, the grid of all.
    std::optional<std::vector<DrawResult>> Next() {
        // The counter starts at 2, so the first call reads index 1. Index 0 is left out because
        // OnDrawResult shows that ranger itself.
        const size_t index = m_counter++ - 1;
        if (index < m_rangers.size()) return std::vector{m_rangers[index]};
        return std::nullopt;
    }
    const std::vector<DrawResult>& All() const { return m_results; }

private:
    std::vector<DrawResult> m_results;
    std::vector<DrawResult> m_rangers;
    size_t m_counter = 2;
};

int32_t FreeCount(VipFuncType type) {
    return FindModel<VipManager>().GetVipparama(type);
}

const PlayerParamManager& Params() {
    return FindModel<PlayerParamManager>();
}

}  // namespace

// The ranger's id if the result stands for one: a RANGER drop gives its template id, and an ITEM
// drop with a non-zero param gives that param. Other drops give nothing.
std::optional<int32_t> DrawnRanger(const DrawResult& result) {
    if (result.droptype == static_cast<int32_t>(DROP_TYPE::RANGER)) return result.tmplid;
    if (result.droptype == static_cast<int32_t>(DROP_TYPE::ITEM) && result.param != 0) return result.param;
    return std::nullopt;
}

DrawRangerManager::DrawRangerManager() : DrawPacks(rules::LoadDrawPacks(ContentDir())) {
    Listen(NOTIFY_TAG::PLAYERPARAM_DRAWR, [this] { Watch(m_rune); });
    Listen(NOTIFY_TAG::PLAYERPARAM_DRAWR, [this] { Watch(m_gold); });
}

void DrawRangerManager::InitMsgMap() {
    HandleSuccess(&DrawRangerManager::OnDrawResult);
}

void DrawRangerManager::DrawRanger(int32_t packId, int32_t drawType, int32_t price) {
    // Drops the chain of the previous draw, and the details below replace those that Show reads.
    extractioin = nullptr;
    m_DrawHistory = {.packID = packId, .drawType = drawType, .drawPrice = price};
    SendMsg(message::MsgDoDrawRanger{.m_nPackID = packId, .m_nDrawType = drawType});
}

std::optional<int32_t> DrawRangerManager::GetFirstPackId() const {
    if (m_tPackTmplMap.empty()) return std::nullopt;
    return m_tPackTmplMap.begin()->first;
}

int32_t DrawRangerManager::GetNextPackId(int32_t packId) const {
    const auto found = m_tPackTmplMap.find(packId);
    // The last pack wraps round to the first. An unknown id also leads to the first, and without
    // packs the answer is 0.
    if (found == m_tPackTmplMap.end() || std::next(found) == m_tPackTmplMap.end()) return GetFirstPackId().value_or(0);
    return std::next(found)->first;
}

int32_t DrawRangerManager::GetPrePackId(int32_t packId) const {
    const auto found = m_tPackTmplMap.find(packId);
    // The first pack wraps round to m_nLastTmplId, which is also the answer for an unknown id.
    if (found == m_tPackTmplMap.end() || found == m_tPackTmplMap.begin()) return m_nLastTmplId;
    return std::prev(found)->first;
}

platform::Picture DrawRangerManager::GetPackIcon(int32_t packId) const {
    const rules::DrawPackTmpl* pack = base::Find(m_tPackTmplMap, packId);
    return pack && !pack->packicon.empty() ? LoadIfPresent(pack->packicon) : platform::Picture();
}

int32_t DrawRangerManager::GetPriceTTF(int32_t packId, int32_t index) const {
    const rules::DrawPackTmpl* pack = base::Find(m_tPackTmplMap, packId);
    return pack ? pack->PriceOf(index) : 0;
}

int64_t DrawRangerManager::Remaining(int32_t timeKey) {
    // Never negative: a time that has passed counts as 0, which the checks below read as "free
    // now".
    return std::max<int64_t>(0, SecondsUntil(Params().GetParamLong(timeKey)));
}

bool DrawRangerManager::IsRuneFree() {
    // Both must hold: uses left today and the wait over. With an allowance of 3 and 2 used, the
    // draw is free once the remaining time is 0. For gold the two conditions are separate methods.
    return FreeCount(VipFuncType::DRAWRANGERRUNEFREETIME) > Params().GetParam(rules::DRAWRANGER_PARAM_RUNEFREEUSED) &&
           Remaining(rules::DRAWRANGER_PARAM_RUNEFREETIME) == 0;
}

bool DrawRangerManager::IsGoldFreeByTime() {
    return Remaining(rules::DRAWRANGER_PARAM_GOLDFREETIME) == 0;
}

bool DrawRangerManager::IsGoldFreeByCount() {
    return FreeCount(VipFuncType::DRAWRANGERGOLDFREETIME) > Params().GetParam(rules::DRAWRANGER_PARAM_GOLDFREEUSED);
}

// The update notification goes out first, even when the reply holds no results. A single result,
// or several without a ranger, is shown at once with no next step.
void DrawRangerManager::OnDrawResult(const message::MsgAckDrawRanger& reply) {
    common::DispatchNotification(NOTIFY_TAG::DRAWRANGER_DRAW_UPDATE);
    const std::vector<DrawResult>& results = reply.resultmap;
    if (results.size() == 1) return Show(results, nullptr);
    if (results.empty()) return;
    std::vector<DrawResult> rangers;
    std::ranges::copy_if(results, std::back_inserter(rangers),
                         [](const DrawResult& r) { return DrawnRanger(r).has_value(); });
    if (rangers.empty()) return Show(results, nullptr);

    // Shared, because each copy of the callback must advance the same counter.
    auto reveal = std::make_shared<Reveal>(results, rangers);
    // For ten results with rangers A and B, A is shown below, the first call shows B, and the
    // second shows all ten with no further step.
    extractioin = [this, reveal] {
        if (auto one = reveal->Next()) return Show(*one, extractioin);
        Show(reveal->All(), nullptr);
    };
    Show({rangers.front()}, extractioin);
}

void DrawRangerManager::Show(const std::vector<DrawResult>& results, std::function<void()> next) const {
    // Without a plugged-in presenter the results are not shown, and the chain goes no further.
    if (auto* presenter = FindPresenter<DrawRangerPresenter>())
        presenter->ShowDrawResult(results, m_DrawHistory.packID, m_DrawHistory.drawType, std::move(next),
                                  m_DrawHistory.drawPrice);
}

void DrawRangerManager::Watch(FreeDrawTick& tick) {
    const int64_t time = Params().GetParamLong(tick.m_timeKey);
    // The notification may come for other reasons; an unchanged time leaves a running timer alone.
    if (time == tick.m_lastTime) return;
    tick.m_lastTime = time;
    // A time already reached needs no new timer. One still running from an earlier time reads the
    // updated m_lastTime and ends itself on a later tick.
    if (time <= GetServerTime()) return;
    auto& timers = platform::Engine::Current().Timers();
    // Replaces the timer of an earlier time, so that each tick has at most one.
    if (tick.m_timer) timers.Cancel(*tick.m_timer);
    tick.m_timer = timers.Every(*this, 1, [&tick, &timers] {
        // Waits until the time is strictly past: for 100 it still waits at 100 and goes on at 101.
        if (tick.m_lastTime >= GetServerTime()) return;
        timers.Cancel(*tick.m_timer);
        // Cleared so that a later Watch doesn't cancel a timer that has already ended.
        tick.m_timer.reset();
        common::AddNotification(NOTIFY_TAG::MAIL_MAIN_REDDOT);
    });
}

}  // namespace model
