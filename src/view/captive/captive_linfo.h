// A card of a ranger template: name, profession, attribute stars, country, terrains and introduction. Its callers are
// pages that no screen of the game opens.
#pragma once

#include "rules/ranger/ranger_tmpl.h"
#include "view/common/veiled_popup.h"

namespace view::captive {

class VCaptiveLinfo : public VeiledPopup {
public:
    static constexpr std::string_view NAME = "VCaptiveLinfo";
    static constexpr int RANGER_TOTAL_INFO = 128;

    // On the current screen's layer.
    static void Open(const rules::RangerTmpl& tmpl);
    explicit VCaptiveLinfo(const rules::RangerTmpl& tmpl);

private:
    void ShowStars(Node& row, double maxGrowth, double perStar);

    OUTLET(Label, m_labelName);
    OUTLET(Label, my_position);
    OUTLET(Sprite, m_sprPosition);
    OUTLET(Node, m_maxhpNode);
    OUTLET(Node, m_physicatk);
    OUTLET(Node, m_fg);
    OUTLET(Node, m_country);
    OUTLET(Sprite, m_modelimg);
    OUTLET(Node, my_terrain);
    OUTLET(Label, m_kungfudes);
};

}  // namespace view::captive
