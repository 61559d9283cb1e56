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
};

}  // namespace view::expedition
