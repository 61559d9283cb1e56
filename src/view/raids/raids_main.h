// What a wipe-out brought, one row for each sweep.
#pragma once

#include "model/chapter/chapter_manager.h"
#include "view/raids/raid_popup.h"

namespace view::raids {

class VRaidsMain : public RaidPopup {
public:
    using Sweeps = std::vector<std::vector<rules::CityDrop>>;

    // Shows the sweeps from 1 up to the first missing number, and nothing when there are none.
    static void Open(const rules::SweepDrops& dropItemList);

    explicit VRaidsMain(Sweeps sweeps);

private:
    bool IsListShort() const;

    Sweeps m_sweeps;
    OUTLET(ScrollView, scroll_selectlist);
};

class SweepsPresenter : public WipeOutPresenter {
public:
    void ShowSweeps(const rules::SweepDrops& sweeps) override { VRaidsMain::Open(sweeps); }
};

}  // namespace view::raids
