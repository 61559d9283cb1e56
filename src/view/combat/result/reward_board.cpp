/*
 * Plays the rewards of a win and times the level-up panel to them. Show sends experience to a
 * count-up that also moves the bar, silver to a plain count-up, and other rewards to icon slots.
 * The panel comes when the bar crosses into the new level, at the end of the experience count if
 * it has not been seen by then, or at once when no experience was won.
 */
#include "view/combat/result/reward_board.h"

#include "model/player/player_manager.h"
#include "view/combat/battle_art.h"
#include "view/common/reward_row.h"

namespace view::combat {
namespace {

enum RowTag { EXPERIENCE_ROW = 1, SILVER_ROW };

// Raises the label to `amount` in about fifteen ticks, telling `onStep` each sum.
Action CountUp(Label& label, double amount, const std::function<void(double sum)>& onStep = {}) {
    // Rounding up keeps the steps whole: 100 gives a step of 7, so the label shows 7, 14 and so on
    // to 98, and the fifteenth step, 105, is cut to 100.
    const double step = std::ceil(amount / 15);
    std::vector<Action> steps;
    bool passed = false;
    for (double sum = step; !passed; sum += step) {
        // An amount of 0 gives a step of 0, which would never pass the amount; the second test
        // ends the loop after one step.
        passed = sum > amount || step <= 0;
        steps.push_back(Delay(TICK));
        steps.push_back(Call([&label, onStep, shown = passed ? amount : sum] {
            label.SetText("+" + base::FormatNumber(shown));
            if (onStep) onStep(shown);
        }));
    }
    return Sequence(std::move(steps));
}

}  // namespace

void RewardBoard::Show(const std::vector<rules::RewardInfo>& rewards) {
    m_labelExpLv->SetNumber(FindModel<PlayerManager>().Level());
    // Read before DrawBar changes the size, because each share is measured against this full
    // width.
    m_fullBar = m_sprExpBar->ContentSize();
    for (const int row : {EXPERIENCE_ROW, SILVER_ROW}) {
        Amount(row).Parent()->SetVisible(true);
        Amount(row).SetText("+0");
        Amount(row).SetFill(ThemeColor("good"));
    }

    int slots = 0;
    bool countsExperience = false;
    for (const rules::RewardInfo& reward : rewards) {
        const RewardKind kind = KindOf(DROP_TYPE{reward.m_nType}, reward.m_nTmplID);
        if (kind == RewardKind::Experience) {
            countsExperience = true;
            CountExperience(reward.m_nAmount);
        } else if (kind == RewardKind::Silver) {
            Amount(SILVER_ROW).Run(CountUp(Amount(SILVER_ROW), reward.m_nAmount));
        } else if (FillSlot(slots + 1, reward)) {
            // Slots are tagged from 1. A reward that finds no slot gets no icon and is not
            // counted.
            ++slots;
        }
    }
    if (slots > 0) m_labelRwdSpr->SetVisible(true);
    if (!countsExperience) m_levelUp.PresentUnlessSeen();
}

// The record holds the state after the battle, so the bar's start is worked out backwards.
void RewardBoard::CountExperience(double amount) {
    const auto& player = FindModel<PlayerManager>();
    const std::optional<int32_t> toNextLevel = player.m_tLvlUpTmpl.ExpToRiseFrom(player.Level());
    std::function<void(double)> moveBar;
    if (toNextLevel) {
        double start = player.Info().m_nExp - amount;
        double needed = *toNextLevel;
        // Below zero means that the level rose during the gain, so the bar starts in the level
        // before. With 30 experience now, 50 gained and 100 needed for that level, the start is
        // -20 + 100 = 80: the bar begins at 80 of 100, crosses at a sum of 20 and ends at 30 of
        // the next requirement.
        if (start < 0) {
            needed = player.m_tLvlUpTmpl.Find(player.Level(), LEVELUP_PARAM::EXP).value_or(0);
            start += needed;
        }
        DrawBar(base::Ratio(start, needed));
        moveBar = [this, start, needed, next = *toNextLevel](double sum) {
            const bool crossed = start + sum >= needed;
            DrawBar(crossed ? base::Ratio(start + sum - needed, next) : base::Ratio(start + sum, needed));
            if (crossed) m_levelUp.Present();
        };
    } else {
        // No further level to reach: the bar stays full, and the empty moveBar makes the count-up
        // change the label alone.
        DrawBar(1);
    }

    // A level that a wipe-out brought is crossed by no count-up, and must still be shown.
    Label& label = Amount(EXPERIENCE_ROW);
    label.Run(Sequence(CountUp(label, amount, moveBar), Call([this] { m_levelUp.PresentUnlessSeen(); })));
}

void RewardBoard::DrawBar(double share) {
    const Insets insets = m_sprExpBar->GetInsets();
    // The width never falls below the two side insets, so the ends keep their shape. With insets
    // of 10 each and a full width of 200, a share of 0.5 gives 110.
    const double width = std::lerp(insets.left + insets.right, m_fullBar.width, std::clamp(share, 0.0, 1.0));
    m_sprExpBar->SetContentSize({width, m_fullBar.height});
}

bool RewardBoard::FillSlot(int tag, const rules::RewardInfo& reward) {
    const NodePtr slot = m_nodeRwdSpr->ChildByTag(tag);
    if (!slot) return false;
    ShowRewardIcon(slot->Child<Sprite>(1), DROP_TYPE{reward.m_nType}, reward.m_nTmplID);
    slot->SetVisible(true);
    return true;
}

Label& RewardBoard::Amount(int rowTag) const {
    return m_nodeRwdLabel->Child(rowTag).Child<Label>(2);
}

}  // namespace view::combat
