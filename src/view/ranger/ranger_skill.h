// The second page about an owned ranger: its super, its learned skills, and its talents, each of which pops out.
#pragma once

#include "view/core/widget.h"

namespace view::ranger {

class VRangerSkill : public Widget {
public:
    VRangerSkill();

    // Closes the pop-out. An unknown id changes nothing else.
    void UpdateInfo(int64_t rangerId);

private:
    void ShowSkills();
    void ShowTalents();
    void OnLook(int slot, const Node& button);
    void OnReturn();
    void ShowPopOut(bool isOpen);

    int64_t m_nRid = 0;
    double inon_x = 155;  // Where the pointer stands under the tapped talent.
    OUTLET(Node, m_warcraftNode);
    OUTLET(Node, m_talentlistNode);
    OUTLET(Node, m_talentNode);
    OUTLET(Node, m_talentSprite);
    OUTLET(Label, m_talentName);
    OUTLET(Label, m_talentDesc);
    OUTLET(Node, m_inonNode);
    OUTLET(Node, m_btnreturn);
};

}  // namespace view::ranger
