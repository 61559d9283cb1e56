/*
 * Fills labels and sprites that a layout already holds, finding them by tag or member name, so the
 * layout decides how much is shown. Row loops count tags from 1 and stop at the first that is
 * missing. A skill's icon passes through SkillPicture and then CutSkillIcon, the path that
 * ShowSuperSkill follows from template to finished icon.
 */
#include "view/ranger/page_parts.h"

#include <algorithm>

#include "model/core/optional_picture.h"
#include "model/kungfu/kungfu_manager.h"
#include "model/ranger/ranger_text.h"
#include "view/ranger/ranger_looks.h"

namespace view::ranger {
namespace {

constexpr Color ACTIVE_RELATION{1, 117, 6};
constexpr Color IDLE_RELATION{119, 104, 61};
constexpr double SKILL_ICON_SCALE = 0.91;
constexpr int SUPER_ICON_TAG = 1;

}  // namespace

Picture ItemIcon(int32_t iconId) {
    return LoadIfPresent(fmt::format("view/icon/item/{}.png", iconId));
}

void ShowOrHide(Sprite& sprite, const Picture& picture) {
    // The && keeps an empty picture from reaching SetPicture, and the sprite shows only if
    // SetPicture succeeds as well.
    sprite.SetVisible(picture && sprite.SetPicture(picture));
}

void HideChildren(const Node& parent) {
    for (const NodePtr& child : parent.Children()) child->SetVisible(false);
}

void ShowAttributes(const Node& names, const Node& values, const rules::FightAttrs& attrs) {
    // With name labels tagged 1, 2 and 4, row 4 would never be reached. Each name label needs a
    // value label with the same tag.
    for (int row = 1; const auto name = names.ChildByTag<Label>(row); ++row) {
        const rules::FightAttr attr{row};
        name->SetText(GetAttrName(attr));
        values.Child<Label>(row).SetText(GetAttrString(attr, attrs[attr]));
    }
}

void ShowGearIcon(const Node& slots, rules::POS_TYPE position, const rules::ItemTmpl& gear) {
    if (const auto slot = slots.ChildByTag<Sprite>(static_cast<int>(position)))
        ShowOrHide(*slot, ItemIcon(gear.m_nIconID));
}

void ShowRelationNames(const Node& labels, int32_t sortId, const std::vector<int32_t>& active) {
    const auto& relations = FindModel<RangerManager>().GetRelations(sortId);
    for (int row = 1; const auto label = labels.ChildByTag<Label>(row); ++row) {
        // Null past the last relation, so a spare label is blanked instead of keeping the text of
        // an earlier hero.
        const rules::Relation* relation = base::At(relations, row);
        label->SetText(relation ? relation->m_sName : "");
        label->SetTint(relation && std::ranges::count(active, relation->m_nId) > 0 ? ACTIVE_RELATION : IDLE_RELATION);
    }
}

SpritePtr SkillPicture(const rules::KungfuTmpl& skill) {
    auto picture = std::make_shared<Sprite>(ItemIcon(skill.m_nIconID));
    picture->SetAnchor({0, 0});
    return picture;
}

NodePtr CutSkillIcon(SpritePtr picture) {
    NodePtr icon = KungfuManager::GetClippingNode(std::move(picture));
    icon->SetScale(SKILL_ICON_SCALE);
    return icon;
}

void ShowSuperSkill(const LayoutOwner& page, const rules::RangerTmpl& tmpl) {
    const rules::KungfuTmpl* super = FindModel<KungfuManager>().GetKungfuTmpl(tmpl.m_nSuperTrickID);
    const NodePtr group = page.Member("m_superNode");
    group->SetVisible(super != nullptr);
    if (!super) return;

    const NodePtr icon = CutSkillIcon(SkillPicture(*super));
    icon->SetPosition(page.Member("m_superSprite")->Position());
    // Takes away the icon of an earlier call; otherwise each call would stack another one in the
    // group.
    group->RemoveChildByTag(SUPER_ICON_TAG);
    group->AddChild(icon, 0, SUPER_ICON_TAG);
    ShowQualityName(*page.Member<Label>("m_superName"), super->m_sName, super->m_quality);
    page.Member<Label>("m_superDesc")->SetText(super->m_sDesc);
    // A template without an awakening number counts as level 1.
    page.Member<Label>("m_superLvl")->SetText(fmt::format("Lv.{}", tmpl.m_nAwakenum.value_or(1)));
}

}  // namespace view::ranger
