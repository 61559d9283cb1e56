/*
 * Builds a popup card from one ranger template, all of it in the constructor; nothing here updates
 * the card later. The layout is loaded first, because everything after it writes into the layout's
 * nodes. Growth maxima become rows of star sprites, and a flag or terrain picture that cannot be
 * loaded leaves its place empty.
 */
#include "view/captive/captive_linfo.h"

#include "model/core/optional_picture.h"
#include "model/ranger/ranger_text.h"
#include "view/core/view_manager.h"
#include "view/ranger/ranger_looks.h"

namespace view::captive {
namespace {

using rules::FightAttr;

constexpr int PRIORITY = SCROLL_PRIORITY - 1;
constexpr Point CARD_AT{128, 90};
constexpr double STAR_STEP = 27;
constexpr double FACE_SCALE = 0.53;

// An attribute without a growth entry counts as 0 and therefore gets no stars.
double MaxGrowth(const rules::RangerTmpl& tmpl, FightAttr attr) {
    const rules::Growth* growth = base::Find(tmpl.m_tmplGrow, attr);
    return growth ? growth->m_nMaxValue : 0;
}

}  // namespace

void VCaptiveLinfo::Open(const rules::RangerTmpl& tmpl) {
    CurLayer().Add<VCaptiveLinfo>(tmpl);
}

VCaptiveLinfo::VCaptiveLinfo(const rules::RangerTmpl& tmpl) : VeiledPopup(PRIORITY) {
    SetName(std::string(NAME));
    SetTag(RANGER_TOTAL_INFO);
    NodePtr root = AddLayout("ccb/captive/rangertotalinfo.ccbi");
    root->SetPosition(CARD_AT);
    ranger::ShowQualityName(*m_labelName, tmpl.m_sName, tmpl.m_nStar);
    my_position->SetText(GetProfName(tmpl.m_nProfession));
    // Hidden first, so that a profession without an icon does not leave the layout's own picture
    // showing.
    m_sprPosition->SetVisible(false);
    if (ranger::ShowProfession(*m_sprPosition, tmpl.m_nProfession)) m_sprPosition->SetVisible(true);
    ShowStars(*m_maxhpNode, MaxGrowth(tmpl, FightAttr::MaxHP), 39);
    ShowStars(*m_physicatk, MaxGrowth(tmpl, FightAttr::PhysicAtk), 11.2);
    ShowStars(*m_fg, MaxGrowth(tmpl, FightAttr::Intelligence), 11.2);
    if (Picture flag = LoadIfPresent(fmt::format("view/icon/country/country_{}.png", tmpl.m_nCountry))) {
        auto sprite = m_country->Add<Sprite>(flag);
        sprite->SetAnchor({0, 0});
    }
    if (ranger::ShowPortrait(*m_modelimg, tmpl.m_nHeadID, rules::FRAMETYPE::NONE)) m_modelimg->SetScale(FACE_SCALE);
    for (int terrain = 1; terrain <= 4; ++terrain) {
        auto& sprite = my_terrain->Child<Sprite>(terrain);
        sprite.SetVisible(false);
        // Each terrain takes four bits, terrain 1 the lowest: with 0x4321, terrain 2 shifts right
        // by 4 and reads 2.
        const int level = (tmpl.m_nAdaptability >> (4 * (terrain - 1))) & 0xF;
        if (Picture picture = LoadIfPresent(fmt::format("view/icon/terrain/{}.png", level))) {
            sprite.SetPicture(picture);
            sprite.SetVisible(true);
        }
    }
    m_kungfudes->SetText(tmpl.m_sIntroduce);
}

void VCaptiveLinfo::ShowStars(Node& row, double maxGrowth, double perStar) {
    // Rounds up, so that even a small growth earns a star: 50 at 11.2 per star is 4.46, which
    // gives 5. Zero gives an empty row.
    const auto stars = static_cast<int>(std::ceil(maxGrowth / perStar));
    for (int star = 0; star < stars; ++star) {
        auto sprite = row.Add<Sprite>("view/common/star.png");
        sprite->SetAnchor({0, 0});
        sprite->SetX(STAR_STEP * star);
    }
}

}  // namespace view::captive
