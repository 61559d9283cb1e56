// Shows the results of growth requests over whichever screen is current.
#pragma once

#include "model/upgrade/upgrade_manager.h"
#include "view/captive/success.h"
#include "view/core/view_manager.h"
#include "view/ranger/update_star.h"

namespace view::upgrade {

class UpgradePopups final : public UpgradePresenter {
public:
    void ShowComposed(const rules::ComposeRangerTmpl& composed) override {
        CurLayer().Add<captive::VSuccess>(&composed);
    }
    void ShowStarRaised(const rules::Ranger& before, const rules::Ranger& after) override {
        CurLayer().Add<ranger::VUpdateStar>(before, after);
    }
};

}  // namespace view::upgrade
