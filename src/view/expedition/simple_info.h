// The ranger popup of a lineup position, with a button to rest the ranger. Nothing opens it yet.
#pragma once

#include "rules/lineup/lineup.h"
#include "view/ranger/ranger_total_info.h"

namespace view::expedition {

class VSimpleInfo : public ranger::VRangerTotalInfo {
public:
    static constexpr std::string_view NAME = "VSimpleInfo";

    // Does nothing for no ranger or a placeholder.
    static void Open(const rules::RangerPtr& ranger, int32_t pos,
                     rules::LINEUP_TYPE lineuptype = rules::LINEUP_TYPE::NORMAL);
    VSimpleInfo(const rules::Ranger& ranger, int32_t pos, rules::LINEUP_TYPE lineuptype);

private:
    // The arena's lineup stays while its challenge cools down.
    void OnRest();

    const int32_t m_nPos;
    const rules::LINEUP_TYPE m_nLineupType;
    OUTLET(Menu, m_menuChange);
};

}  // namespace view::expedition
