// The expedition's own lineup, arranged as the normal one is. Every change stays on the client; the whole lineup
// goes to the server when the screen is left. It carries the normal lineup screen's class name.
#pragma once

#include "view/lineup/lineup_screen.h"

namespace view::expedition {

class VLineupMain : public lineup::LineupScreen {
public:
    static constexpr std::string_view NAME = "VLineupMain";
    NodePtr create() override;
    void clear() override;

private:
    rules::RangerPtr RangerAt(int32_t pos) const override;
    rules::RangerList IdleRangers() const override;
    void PutOn(const rules::Ranger& ranger, int32_t pos) override;
    bool TakeOff(const rules::Ranger& ranger, int32_t pos) override;
    std::string CardFolder() const override { return "ccb/expedition/"; }
    // The hit points that the ranger carries in the run, and the fallen mark when it has none left.
    void Decorate(LayoutOwner& card, const rules::RangerPtr& ranger) const override;
};

// The share of its full hit points, in percent, that a ranger has left in the run; 100 before it has stood in the
// expedition's lineup, or without a record.
double HpPercent(const rules::Ranger& ranger);

}  // namespace view::expedition
