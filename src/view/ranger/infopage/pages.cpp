#include "view/ranger/infopage/pages.h"

#include <algorithm>

#include "model/core/optional_picture.h"
#include "model/item/equipment_manager.h"
#include "model/item/treasure_manager.h"
#include "model/kungfu/kungfu_manager.h"
#include "model/ranger/ranger_text.h"
#include "view/ranger/ranger_looks.h"

namespace view::ranger {
namespace {

constexpr int SKILL_SLOTS = 4;
constexpr int SKILL_ICON_TAG = 2;
constexpr int EQUIP_SLOTS = 3;
constexpr int TREASURE_SLOT = 3;
constexpr int RELATION_ROWS = 8;
constexpr Color ACTIVE_RELATION{1, 117, 6};
constexpr Color IDLE_RELATION{119, 104, 61};

Picture ItemIcon(int32_t iconId) {
    return LoadIfPresent(fmt::format("view/icon/item/{}.png", iconId));
}

Label& LabelOf(const Node& parent, int tag) {
    return base::Require(parent.ChildByTag<Label>(tag), "label of a page");
}

}  // namespace

VAttribute::VAttribute(const rules::Ranger& shown) {
    AddLayout("ccb/ranger/infopage/attribute.ccbi");
    m_labelProf->SetText(GetProfName(shown.m_nProfession));
    m_labelLevel->SetNumber(shown.m_nLevel);
    if (const auto* super = FindModel<KungfuManager>().GetKungfuTmpl(shown.m_tTmpl->m_nSuperTrickID))
        m_labelTalent->SetText(super->m_sName);

    for (int row = 1; row <= std::ssize(m_nodeAttrName->Children()); ++row) {
        const rules::FightAttr attr{row};
        LabelOf(*m_nodeAttrName, row).SetText(GetAttrName(attr));
        LabelOf(*m_nodeAttr, row).SetText(GetAttrString(attr, shown.m_finalAttr[attr]));
    }
}

VSkill::VSkill(const rules::Ranger& shown) {
    AddLayout("ccb/ranger/infopage/skill.ccbi");
    ShowTalents(shown.m_nID);
    ShowSkills(shown.m_nID);
}

void VSkill::ShowTalents(int64_t rangerId) {
    std::vector<std::string> names;
    for (const auto& [slot, talent] : FindModel<RangerManager>().GetTalent(rangerId))
        if (talent.m_bIsopen) names.push_back(talent.m_tKungfuTmpl->m_sName);
    m_labelSuper->SetText(fmt::format("{}", fmt::join(names, ",")));
    m_labelSuper->SetVisible(!names.empty());
}

void VSkill::ShowSkills(int64_t rangerId) {
    const RangerKungfuPtr learned = FindModel<KungfuManager>().GetRangerKungfu(rangerId);
    for (int slot = 1; learned && slot <= SKILL_SLOTS && learned->m_slotKfList.contains(slot); ++slot) {
        const auto icon = std::make_shared<Sprite>(ItemIcon(learned->m_slotKfList.at(slot)->m_nIconID));
        if (!icon->HasPicture()) continue;
        icon->SetAnchor({0, 0});
        base::Require(m_nodeSkill->ChildByTag(slot), "skill slot")
            .AddChild(KungfuManager::GetClippingNode(icon), 0, SKILL_ICON_TAG);
    }
}

VEquipment::VEquipment(const rules::Ranger& shown) {
    AddLayout("ccb/ranger/infopage/equipment.ccbi");
    for (int slot = 1; slot <= EQUIP_SLOTS; ++slot) {
        IconOf(slot)->SetVisible(false);
        LabelOf(*m_nodeEquipName, slot).SetVisible(false);
    }
    for (const auto& piece : base::ValueOr(FindModel<EquipmentManager>().m_tRangerEquip, shown.m_nID))
        ShowPiece(static_cast<int>(piece->Tmpl().m_nEquipType), piece->Tmpl(), fmt::format("+{}", piece->m_nStar));
    for (const auto& treasure : base::ValueOr(FindModel<TreasureManager>().m_tRangerTreasure, shown.m_nID))
        ShowPiece(TREASURE_SLOT, treasure->Tmpl(), "");
}

SpritePtr VEquipment::IconOf(int slot) const {
    return base::Require(m_nodeEquip->ChildByTag(slot), "equipment slot").ChildByTag<Sprite>(1);
}

void VEquipment::ShowPiece(int slot, const rules::ItemTmpl& tmpl, const std::string& suffix) {
    if (slot < 1 || slot > EQUIP_SLOTS) return;
    if (const Picture icon = ItemIcon(tmpl.m_nIconID)) {
        IconOf(slot)->SetPicture(icon);
        IconOf(slot)->SetVisible(true);
    }
    Label& label = LabelOf(*m_nodeEquipName, slot);
    ShowQualityName(label, tmpl.m_sName + suffix, tmpl.m_nQuality);
    label.SetVisible(true);
}

VRelation::VRelation(const rules::Ranger& shown) {
    AddLayout("ccb/ranger/infopage/relation.ccbi");
    const auto& relations = FindModel<RangerManager>().GetRelations(shown.m_tTmpl->m_nSortID);
    for (int row = 1; row <= RELATION_ROWS; ++row) {
        const rules::Relation* relation = base::At(relations, row);
        Label& label = LabelOf(*m_nameNode, row);
        label.SetText(relation ? relation->m_sName : "");
        const bool isActive = relation && std::ranges::count(shown.m_tActiveRel, relation->m_nId) > 0;
        label.SetTint(isActive ? ACTIVE_RELATION : IDLE_RELATION);
    }
}

}  // namespace view::ranger
