// The rounds of a battle: who acts in which order, cut into groups, at once or frame by frame.
#pragma once

#include <deque>
#include <optional>

#include "base/task.h"
#include "rules/combat/combat_unit.h"

namespace rules {

class CombatField;

// Sixty sixtieths of a second need not add up to exactly one.
inline constexpr double CLOCK_SLACK = 1e-6;

struct SingleAction {
    CombatUnit* actUnit = nullptr;
    ACTION_STRATEGY nStrategy{};
};

// What is still to come in this round.
using ActionList = std::deque<SingleAction>;

// Every living unit once: the faster first, then the attack team, then the higher slot.
void InitActionList(CombatField& field);
void RemoveFromActionList(CombatField& field, const CombatUnit& unit);

// A group is a run of one team's normal actions, or a single super. The end is tested only between groups.
class RoundLoop {
public:
    explicit RoundLoop(CombatField& field) : m_field(field) {}

    // The whole battle, one action after another.
    void Compute();

    // Starts the first round of a shown battle, in which the actions of a group overlap.
    void Show();
    void Update(double seconds);
    void Stop();

private:
    struct RunningAction {
        SingleAction m_action;
        double m_nStartsAt = 0;
        std::optional<base::Task> m_fieldTimeLine;  // None until it starts.
    };

    void NextRound();
    void NextGroup();
    void MoveOn();
    void TrigRoundMoment(BUFF_TRIG moment);
    void StartDueActions();
    void DropEndedActions();
    void CheckGroupEnd();

    CombatField& m_field;
    std::vector<RunningAction> m_curActionList;
    double m_nGroupTime = 0;
    int32_t m_nEndChecks = 0;
    bool m_bShowing = false;
};

}  // namespace rules
