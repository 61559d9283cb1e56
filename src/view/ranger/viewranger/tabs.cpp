/*
 * Supplies what each tab shows below the shared header, looking up skills and gear by the template
 * ids in the record. The same widgets serve one ranger after another, so each method hides or
 * removes what the new record does not fill.
 */
#include "view/ranger/viewranger/tabs.h"

#include <algorithm>

#include "common/text.h"
#include "model/core/optional_picture.h"
#include "model/item/item_manager.h"
#include "model/kungfu/kungfu_manager.h"
#include "view/ranger/page_parts.h"
#include "view/ranger/ranger_looks.h"

namespace view::viewranger {
namespace {

using namespace ranger;

constexpr int LINE_LENGTH = 17;
constexpr Color CAPTION_COLOR{110, 70, 33};

const rules::KungfuTmpl* SkillTmpl(int32_t tmplId) {
    return FindModel<KungfuManager>().GetKungfuTmpl(tmplId);
}

}  // namespace

void VInfoView::UpdateInfo(const rules::RangerViewInfo& record) {
    // The base returns early for an unknown template, but the gear below depends only on the
    // record and is refreshed even then.
    RangerTab::UpdateInfo(record);
    // Everything is hidden first, so that a piece the ranger before wore does not remain in a slot
    // that is empty now.
    HideChildren(*m_nodeEquip);
    for (const int32_t tmplId : record.equipmentmap) {
        const auto* gear = FindModel<ItemManager>().GetItemTmpl<rules::GearTmpl>(tmplId);
        if (!gear) continue;
        const auto* piece = gear->As<rules::EquipmentTmpl>();
        // Gear that is not an equipment template has no type of its own to read and goes into the
        // treasure place.
        ShowGearIcon(*m_nodeEquip, piece ? piece->m_nEquipType : rules::POS_TYPE::TREASURE, *gear);
    }
}

void VInfoView::ShowDetails(const rules::RangerViewInfo& record, const rules::RangerTmpl& tmpl) {
    rules::FightAttrs attrs;
    // The sizes may differ: surplus values in the record are ignored, and missing ones leave the
    // attribute as attrs was initialised.
    std::copy_n(record.attrmap.begin(), std::min(record.attrmap.size(), attrs.m_tValues.size()),
                attrs.m_tValues.begin());
    ShowAttributes(*m_nodeAttrName, *m_nodeAttrValue, attrs);
    m_sprAttend->SetVisible(true);

    for (int terrain = 1; const auto icon = my_terrain->ChildByTag<Sprite>(terrain); ++terrain) {
        // The level of adaptation is also the picture's file name; a level without a picture hides
        // the icon.
        const int32_t level = rules::GetAdapt(rules::TERRAIN_TYPE{terrain}, tmpl.m_nAdaptability);
        ShowOrHide(*icon, LoadIfPresent(fmt::format("view/icon/terrain/{}.png", level)));
    }
}

void VSkllView::ShowDetails(const rules::RangerViewInfo& record, const rules::RangerTmpl& tmpl) {
    ShowSuper(tmpl);
    ShowTalent(tmpl);
    // Slots count from 1, and one without an entry hands ShowSkill a null pointer.
    for (int slot = 1; slot <= SKILL_SLOTS; ++slot) ShowSkill(slot, base::At(record.kungfumap, slot));
}

void VSkllView::ShowSuper(const rules::RangerTmpl& tmpl) {
    const rules::KungfuTmpl* super = SkillTmpl(tmpl.m_nSuperTrickID);
    // The super's four labels appear or vanish together, so no text of an earlier ranger's super
    // is left behind.
    for (const auto* label : {&my_kungfuname, &my_grade, &m_warriors1, &m_warriors2})
        (*label)->SetVisible(super != nullptr);
    if (!super) return;
    ShowQualityName(*my_kungfuname, super->m_sName, super->m_quality);
    // A template without an awakening number counts as grade 1.
    my_grade->SetNumber(tmpl.m_nAwakenum.value_or(1));

    // When strSub gives nothing, the whole description becomes the first line. The second label
    // then gets an empty text, since substr may start exactly at the end.
    const std::string firstLine = strSub(super->m_sDesc, 1, LINE_LENGTH).value_or(super->m_sDesc);
    m_warriors1->SetText(firstLine);
    m_warriors2->SetText(super->m_sDesc.substr(firstLine.size()));
}

void VSkllView::ShowTalent(const rules::RangerTmpl& tmpl) {
    const rules::KungfuTmpl* talent = SkillTmpl(tmpl.m_nTalentBuff);
    my_talentname1->SetVisible(talent != nullptr);
    my_talentdesc1->SetVisible(talent != nullptr);
    if (!talent) return;
    ShowQualityName(*my_talentname1, talent->m_sName + "：", talent->m_quality);
    my_talentdesc1->SetText(talent->m_sDesc);
}

void VSkllView::ShowSkill(int slot, const int32_t* skillId) {
    const rules::KungfuTmpl* skill = skillId ? SkillTmpl(*skillId) : nullptr;
    // An empty slot and an unknown skill both get a blank sprite, so the test for a picture below
    // covers them along with a skill whose picture is absent.
    const SpritePtr picture = skill ? SkillPicture(*skill) : std::make_shared<Sprite>();
    Label& name = my_skillname->Child<Label>(slot);
    name.SetVisible(skill != nullptr);
    if (skill) ShowQualityName(name, skill->m_sName, skill->m_quality);

    Node& placeholder = my_skillimg->Child(slot);
    placeholder.SetVisible(!picture->HasPicture());
    // Icons carry the tag SKILL_SLOTS + slot, so the previous ranger's icon can be found and
    // removed even when no new one follows.
    my_skillimg->RemoveChildByTag(SKILL_SLOTS + slot);
    if (!picture->HasPicture()) return;
    const NodePtr icon = KungfuManager::GetClippingNode(picture);
    // The hidden placeholder still marks where the icon belongs.
    icon->SetPosition(placeholder.Position());
    my_skillimg->AddChild(icon, 0, SKILL_SLOTS + slot);
}

VAffectionView::VAffectionView() : RangerTab("ccb/ranger/affectionview.ccbi", 0) {
    m_qf->SetTint(CAPTION_COLOR);
}

}  // namespace view::viewranger
