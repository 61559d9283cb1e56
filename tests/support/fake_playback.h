// A battle playback that draws nothing: it notes what it is told and answers each wait after a number of frames.
#pragma once

#include <fmt/format.h>

#include <map>

#include "rules/combat/combat_playback.h"

namespace test {

// Calls that take a token go through Wait, which queues it in m_waits under the frame it falls
// due; Step moves the frame on and resumes what is due. The other calls are only noted, except the
// head panel and super bar updates, which are dropped.
class FakePlayback : public rules::CombatPlayback {
public:
    using Unit = const rules::CombatUnit&;

    void EnterCombat(base::ResumeToken begin) override { Wait("enter", begin); }
    bool PlayAttack(Unit unit, base::ResumeToken resume) override { return Wait(Of("attack", unit), resume); }
    bool PlayHit(Unit unit, base::ResumeToken resume) override { return Wait(Of("hit", unit), resume); }
    bool RestorePosition(Unit unit, base::ResumeToken resume) override { return Wait(Of("restore", unit), resume); }
    void ReadySuper(Unit unit, bool ready) override { m_calls.push_back(Of(ready ? "ready" : "unready", unit)); }
    void UpdateRound(int32_t round) override { m_calls.push_back(fmt::format("round {}", round)); }
    void UpdateHeadPanel() override {}
    void UpdateSuperBar() override {}
    void PlaySuperAdd(int32_t key, double amount) override {
        m_calls.push_back(fmt::format("gain {} {}", key, amount));
    }
    void OnUnitDie(Unit unit) override { m_calls.push_back(Of("die", unit)); }

    void AddCost(const rules::Cost& cost) override {
        // Indexed by the cost's type, so the order must follow that enum. A cost of the first kind
        // with value 50 for unit 3 is noted as "hp 3 50"; an action type of 4 adds " mask 4".
        static constexpr const char* KINDS[] = {"hp", "effect", "life"};
        auto& call = m_calls.emplace_back(
            fmt::format("{} {} {}", KINDS[static_cast<int>(cost.m_nType)], cost.m_nUnitID, cost.m_nValue));
        if (cost.m_nParam == rules::Cost::EFFECT_UNDONE) call += " undone";
        if (cost.m_nActionType) call += fmt::format(" mask {}", *cost.m_nActionType);
    }

    void Step() {
        // The frame counts up first. Each token leaves the queue before it is resumed, so it may
        // start a new wait from inside.
        ++m_frame;
        while (auto due = m_waits.extract(m_frame)) due.mapped()();
    }

    // The calls that begin with `prefix`, without it.
    std::string Calls(std::string_view prefix) const {
        std::string rests;
        for (const auto& call : m_calls)
            if (call.starts_with(prefix)) rests += call.substr(prefix.size());
        // Each rest still starts with the blank after the prefix: "hit 3" and "hit 5" give " 3 5",
        // and the first blank is dropped.
        return rests.empty() ? rests : rests.substr(1);
    }

    // Keep it at 1 or more: Step counts up before it looks, so a wait of 0 begun between steps
    // would never fall due.
    int m_framesPerWait = 1;
    std::vector<std::string> m_calls;

private:
    static std::string Of(const char* what, Unit unit) { return fmt::format("{} {}", what, unit.m_nID); }

    bool Wait(std::string call, base::ResumeToken resume) {
        m_calls.push_back(std::move(call));
        m_waits.emplace(m_frame + m_framesPerWait, std::move(resume));
        return true;
    }

    int m_frame = 0;
    std::multimap<int, base::ResumeToken> m_waits;
};

}  // namespace test
