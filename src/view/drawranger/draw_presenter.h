// Opens the result of a draw on the current screen.
#pragma once

#include "view/core/view_manager.h"
#include "view/drawranger/draw_result.h"

namespace view::drawranger {

class DrawResults final : public DrawRangerPresenter {
public:
    void ShowDrawResult(const std::vector<DrawResult>& results, int32_t packId, int32_t drawType,
                        std::function<void()> next, int32_t price) override {
        CurLayer().Add<VDrawRangerResult>(results, packId, drawType, std::move(next), price);
    }
};

}  // namespace view::drawranger
