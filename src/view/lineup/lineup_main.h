// The screen of the normal lineup. Every change is a request; what is shown follows the server's push.
#pragma once

#include "view/lineup/lineup_screen.h"

namespace view::lineup {

class VLineupMain : public LineupScreen {
public:
    static constexpr std::string_view NAME = "VLineupMain";
    NodePtr create() override;

private:
    rules::RangerPtr RangerAt(int32_t pos) const override;
    rules::RangerList IdleRangers() const override;
    void PutOn(const rules::Ranger& ranger, int32_t pos) override;
    bool TakeOff(const rules::Ranger& ranger, int32_t pos) override;
};

}  // namespace view::lineup
