// One sweep of a wipe-out: its experience and silver, and an icon for every other reward.
#pragma once

#include "rules/chapter/chapter_records.h"
#include "view/core/widget.h"

namespace view::raids {

class VRaidsNode : public Widget {
public:
    using Drops = std::vector<rules::CityDrop>;

    static int IconRows(const Drops& drops);
    static Size SizeFor(const Drops& drops);

    VRaidsNode();
    void UpdateInfo(int number, const Drops& drops);

private:
    void LayOut(int iconRows);
    void ShowDrop(const rules::CityDrop& drop, int place);

    // What the layout says of a sweep without experience or silver.
    std::string m_noExp;
    std::string m_noMoney;

    OUTLET(Label, m_times);
    OUTLET(Label, m_exp);
    OUTLET(Label, m_money);
    OUTLET(Node, m_itemlist);
    OUTLET(Node, m_itembg);
    OUTLET(Node, m_desc);
};

}  // namespace view::raids
