/*
 * Shows an owned ranger's learned skills, talents and super skill, and a pop-out that explains one
 * talent. UpdateInfo stores the id in m_nRid; ShowSkills, ShowTalents and OnLook ask the models
 * with it, so it must be set before they run. ShowPopOut swaps the talent list for the detail
 * panel: OnLook opens it, OnDisappear closes it, and OnReturn only starts the closing movement.
 */
#include "view/ranger/ranger_skill.h"

#include "model/kungfu/kungfu_manager.h"
#include "model/upgrade/upgrade_manager.h"
#include "platform/scene/copies.h"
#include "view/ranger/page_parts.h"
#include "view/ranger/ranger_looks.h"

namespace view::ranger {
namespace {

enum SlotPart { ICON = 1, NAME = 2, CUT_ICON = 3 };

constexpr int PLAIN_QUALITY = 1;
constexpr Point POINTER_REST{156, 20.5};
constexpr double POINTER_TIME = 0.5;

// On a dark band, since the icons are lettered themselves.
void AddOpeningLevel(Sprite& picture, int32_t awakenum) {
    picture.Add<ColorLayer>(kBlack, Size{80, 25})->SetY(12);
    const auto label = picture.Add<Label>("", 15);
    ShowQualityName(*label, fmt::format("{}开启", UpgradeManager::WAKE_DESC(awakenum)), PLAIN_QUALITY);
    label->SetPosition(41, 23);
}

// A locked talent is grey, and its icon may tell when it opens.
void ShowTalent(Node& iconHolder, Label& name, const Talent& talent, bool tellsOpening) {
    const rules::KungfuTmpl& skill = *talent.m_tKungfuTmpl;
    ShowQualityName(name, skill.m_sName, talent.m_bIsopen ? skill.m_quality : PLAIN_QUALITY);
    SpritePtr picture = SkillPicture(skill);
    if (!talent.m_bIsopen) {
        // Must come before GreyCopy, because from then on only the copy is shown.
        if (tellsOpening) AddOpeningLevel(*picture, talent.m_nAwake);
        picture = GreyCopy(*picture);
        // The copy gets the lower-left anchor again, which SkillPicture had set on the original,
        // as the cutting expects it.
        picture->SetAnchor({0, 0});
    }
    iconHolder.RemoveAllChildren();
    iconHolder.AddChild(CutSkillIcon(picture));
}

}  // namespace

VRangerSkill::VRangerSkill() {
    On("OnLook", [this](int slot, MenuItem& button) { OnLook(slot, button); });
    On("OnReturn", [this] { OnReturn(); });
    On("OnDisappear", [this] { ShowPopOut(false); });
    AddLayout("ccb/ranger/skillview.ccbi")->SetTag(1);
}

void VRangerSkill::UpdateInfo(int64_t rangerId) {
    // Comes before the lookup, so the pop-out closes even for an unknown id, which changes nothing
    // else.
    ShowPopOut(false);
    const rules::RangerPtr shown = FindModel<RangerManager>().GetRanger(rangerId);
    if (!shown) return;
    m_nRid = rangerId;
    ShowSkills();
    ShowTalents();
    ShowSuperSkill(*this, *shown->m_tTmpl);
}

void VRangerSkill::ShowSkills() {
    const RangerKungfuPtr learned = FindModel<KungfuManager>().GetRangerKungfu(m_nRid);
    for (int tag = 1; tag <= SKILL_SLOTS; ++tag) {
        Node& slot = m_warcraftNode->Child(tag);
        // Null for an empty slot, and for every slot when the model has nothing for this ranger.
        // The old icon is removed in either case.
        const rules::KungfuTmpl* skill = learned ? base::ValueOr(learned->m_slotKfList, tag) : nullptr;
        slot.RemoveChildByTag(CUT_ICON);
        slot.Child(NAME).SetVisible(skill != nullptr);
        if (!skill) continue;
        slot.AddChild(CutSkillIcon(SkillPicture(*skill)), 0, CUT_ICON);
        ShowQualityName(slot.Child<Label>(NAME), skill->m_sName, skill->m_quality);
    }
}

void VRangerSkill::ShowTalents() {
    const auto talents = FindModel<RangerManager>().GetTalent(m_nRid);
    for (int tag = 1; tag <= SKILL_SLOTS; ++tag) {
        Node& slot = m_talentlistNode->Child(tag);
        const Talent* talent = base::Find(talents, tag);
        slot.SetVisible(talent != nullptr);
        if (talent) ShowTalent(slot.Child(ICON), slot.Child<Label>(NAME), *talent, true);
    }
}

void VRangerSkill::OnLook(int slot, const Node& button) {
    const auto talents = FindModel<RangerManager>().GetTalent(m_nRid);
    const Talent* talent = base::Find(talents, slot);
    // A slot without a talent closes the pop-out, so no earlier talent's text stays in view.
    ShowPopOut(talent != nullptr);
    if (!talent) return;
    Play("onopen");
    ShowTalent(*m_talentSprite, *m_talentName, *talent, false);
    m_talentDesc->SetText(talent->m_tKungfuTmpl->m_sDesc);

    // Each button after the first has 13 more taken off its x: slot 3 at x 200 starts the pointer
    // at 174. The value is kept for OnReturn, which slides the pointer back there.
    inon_x = button.Position().x - (slot - 1) * 13;
    m_inonNode->StopAllActions();
    m_inonNode->SetPosition(inon_x, POINTER_REST.y);
    // For slot 1 the pointer does not slide and stays where it was just put.
    if (slot > 1) m_inonNode->Run(MoveTo(POINTER_TIME, POINTER_REST));
}

void VRangerSkill::OnReturn() {
    m_btnreturn->SetVisible(false);
    Play("onclose");
    // Halts a slide still under way, so that two moves do not pull at the pointer together.
    m_inonNode->StopAllActions();
    m_inonNode->Run(MoveTo(POINTER_TIME, {inon_x, 20}));
}

void VRangerSkill::ShowPopOut(bool isOpen) {
    m_talentlistNode->SetVisible(!isOpen);
    m_talentNode->SetVisible(isOpen);
}

}  // namespace view::ranger
