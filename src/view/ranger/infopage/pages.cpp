/*
 * Builds four separate pages about one ranger, each filled once in its constructor from its own
 * layout. The pages keep no reference to the ranger, so showing another one, or a change to this
 * one, takes a new page. Talents, skills and gear are fetched from the managers by the ranger's
 * id, while attributes and relations come from the ranger itself.
 */
#include "view/ranger/infopage/pages.h"

#include "model/item/equipment_manager.h"
#include "model/item/treasure_manager.h"
#include "model/kungfu/kungfu_manager.h"
#include "model/ranger/ranger_text.h"
#include "view/ranger/page_parts.h"
#include "view/ranger/ranger_looks.h"

namespace view::ranger {
namespace {

constexpr int SKILL_ICON_TAG = 2;
constexpr int TREASURE_SLOT = 3;

}  // namespace

VAttribute::VAttribute(const rules::Ranger& shown) {
    AddLayout("ccb/ranger/infopage/attribute.ccbi");
    m_labelProf->SetText(GetProfName(shown.m_nProfession));
    m_labelLevel->SetNumber(shown.m_nLevel);
    // A trick id without a template leaves the label with the text of the layout.
    if (const auto* super = FindModel<KungfuManager>().GetKungfuTmpl(shown.m_tTmpl->m_nSuperTrickID))
        m_labelTalent->SetText(super->m_sName);
    ShowAttributes(*m_nodeAttrName, *m_nodeAttr, shown.m_finalAttr);
}

VSkill::VSkill(const rules::Ranger& shown) {
    AddLayout("ccb/ranger/infopage/skill.ccbi");
    ShowTalents(shown.m_nID);
    ShowSkills(shown.m_nID);
}

// Joins the names of the open talents with commas and hides the label when none is open.
void VSkill::ShowTalents(int64_t rangerId) {
    std::vector<std::string> names;
    for (const auto& [slot, talent] : FindModel<RangerManager>().GetTalent(rangerId))
        if (talent.m_bIsopen) names.push_back(talent.m_tKungfuTmpl->m_sName);
    m_labelSuper->SetText(fmt::format("{}", fmt::join(names, ",")));
    m_labelSuper->SetVisible(!names.empty());
}

void VSkill::ShowSkills(int64_t rangerId) {
    const RangerKungfuPtr learned = FindModel<KungfuManager>().GetRangerKungfu(rangerId);
    // Stops at the first gap: with slots 1 and 3 learned, only slot 1 is drawn. A ranger without a
    // kungfu record draws nothing, and the contains() test keeps at() from throwing.
    for (int slot = 1; learned && slot <= SKILL_SLOTS && learned->m_slotKfList.contains(slot); ++slot) {
        const SpritePtr icon = SkillPicture(*learned->m_slotKfList.at(slot));
        // A skill without a picture leaves its own slot as it is, and the loop goes on to the
        // next.
        if (icon->HasPicture())
            m_nodeSkill->Child(slot).AddChild(KungfuManager::GetClippingNode(icon), 0, SKILL_ICON_TAG);
    }
}

VEquipment::VEquipment(const rules::Ranger& shown) {
    AddLayout("ccb/ranger/infopage/equipment.ccbi");
    // Everything is hidden first because ShowPiece only ever reveals; a slot without gear
    // therefore stays blank.
    for (int slot = 1; slot <= EQUIP_SLOTS; ++slot) {
        IconOf(slot)->SetVisible(false);
        m_nodeEquipName->Child<Label>(slot).SetVisible(false);
    }
    for (const auto& piece : base::ValueOr(FindModel<EquipmentManager>().m_tRangerEquip, shown.m_nID))
        ShowPiece(static_cast<int>(piece->Tmpl().m_nEquipType), piece->Tmpl(), fmt::format("+{}", piece->m_nStar));
    // Treasures go into slot 3 whatever type their template has, and carry no star suffix.
    for (const auto& treasure : base::ValueOr(FindModel<TreasureManager>().m_tRangerTreasure, shown.m_nID))
        ShowPiece(TREASURE_SLOT, treasure->Tmpl(), "");
}

SpritePtr VEquipment::IconOf(int slot) const {
    return m_nodeEquip->Child(slot).ChildByTag<Sprite>(1);
}

void VEquipment::ShowPiece(int slot, const rules::ItemTmpl& tmpl, const std::string& suffix) {
    // Positions without a place on this page are skipped, as there is no node to draw them in.
    if (slot < 1 || slot > EQUIP_SLOTS) return;
    // If the icon cannot be found, the picture stays hidden but the name below is still shown.
    if (const Picture icon = ItemIcon(tmpl.m_nIconID)) {
        IconOf(slot)->SetPicture(icon);
        IconOf(slot)->SetVisible(true);
    }
    Label& label = m_nodeEquipName->Child<Label>(slot);
    ShowQualityName(label, tmpl.m_sName + suffix, tmpl.m_nQuality);
    label.SetVisible(true);
}

VRelation::VRelation(const rules::Ranger& shown) {
    AddLayout("ccb/ranger/infopage/relation.ccbi");
    // Takes the relations by the template's sort id and passes along the ones active for this
    // ranger.
    ShowRelationNames(*m_nameNode, shown.m_tTmpl->m_nSortID, shown.m_tActiveRel);
}

}  // namespace view::ranger
