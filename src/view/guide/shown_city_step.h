// A step of the campaign that waits for one city to be shown with the one before it passed, whether the campaign
// screen arrives there or changes city in place; the main menu leads there meanwhile.
#pragma once

#include "view/guide/guide_step.h"

namespace view::guide {

class ShownCityStep : public GuideStep {
public:
    // `passed` and `shown` are city keys; the way from the main menu goes to `stageTag`.
    ShownCityStep(GuideRow row, int32_t passed, int32_t shown, int32_t stageTag)
        : GuideStep(std::move(row)), m_passed(passed), m_shown(shown), m_stageTag(stageTag) {}

    void Start() override;

private:
    bool IsPassed() const;
    bool IsShown() const;

    int32_t m_passed;
    int32_t m_shown;
    int32_t m_stageTag;
};

}  // namespace view::guide
