/*
 * Draws a treasure's slot row in two passes that share SlotOf's rule for where the slots end.
 * NameSlots writes the names and gives locked slots their pictures; ChooseSlot then sets what is
 * visible and pressable, repaints the names and hands back the chosen skill. ChooseSlot can be
 * repeated for each tap, while the pictures set by NameSlots stay.
 */
#include "view/treasure/treasure_slots.h"

#include "base/lookup.h"
#include "common/localization.h"
#include "model/item/item_manager.h"
#include "model/item/treasure_manager.h"
#include "view/common/label_colors.h"

namespace view::treasure {

using platform::MenuItem;

void ShowIconOrHide(platform::Sprite& sprite, int32_t tmplId) {
    const platform::Picture icon = model::FindModel<model::ItemManager>().GetItemIcon(tmplId);
    sprite.SetVisible(static_cast<bool>(icon));
    if (icon) sprite.SetPicture(icon);
}

std::string LevelCaption(int32_t level) {
    return common::GetZhNum(level) + "阶宝物";
}

void ShowSkillName(platform::Label& label, int32_t skillId, bool chosen) {
    const auto* skill = base::Find(model::FindModel<model::TreasureManager>().m_tBuffTmplMap, skillId);
    if (!skill) return;
    label.SetText(skill->m_sName);
    if (!chosen) return SetQualityColors(label, skill->m_nQua, 2);
    const rules::QualityColor& colors = model::TreasureManager::QUALITY_COLOR(skill->m_nQua);
    label.SetTint(platform::kWhite);
    SetColors(label, colors.color, colors.stroke, 2);
}

void ShowLocked(MenuItem& button) {
    constexpr platform::Size kSize{149, 36};
    button.SetPicture(MenuItem::Look::Normal, "view/treasure/btn_skill2_n.png");
    button.SetPicture(MenuItem::Look::Pressed, "view/treasure/btn_skill2_d.png");
    // ChooseSlot disables the chosen button, so a locked slot that is chosen wears the pressed
    // picture.
    button.SetPicture(MenuItem::Look::Disabled, "view/treasure/btn_skill2_d.png");
    button.SetContentSize(kSize);
}

const rules::TreasureBuff* SlotOf(const rules::Treasure& treasure, int slot) {
    // With keys 1 and 3 in the map, slot 3 yields null because 2 is missing.
    for (int earlier = 1; earlier < slot; ++earlier)
        if (!treasure.m_tBuffMap.contains(earlier)) return nullptr;
    return base::Find(treasure.m_tBuffMap, slot);
}

void NameSlots(const rules::Treasure& treasure, const SlotRow& row) {
    for (int slot = 1; slot <= SLOTS; ++slot) {
        const rules::TreasureBuff* buff = SlotOf(treasure, slot);
        if (!buff) break;
        ShowSkillName(row.captions.Child<platform::Label>(slot), buff->m_nBuff);
        if (buff->m_nOpen == rules::TreasureBuff::State::Locked) ShowLocked(row.buttons.Item(slot));
    }
}

const rules::TreasureBuffTmpl* ChooseSlot(const rules::Treasure& treasure, const SlotRow& row, int chosen) {
    const auto& skills = model::FindModel<model::TreasureManager>().m_tBuffTmplMap;
    const rules::TreasureBuffTmpl* chosenSkill = nullptr;
    // The loop goes on past a missing slot instead of stopping, since the later captions and
    // buttons must be hidden too.
    for (int slot = 1; slot <= SLOTS; ++slot) {
        const rules::TreasureBuff* buff = SlotOf(treasure, slot);
        auto& label = row.captions.Child<platform::Label>(slot);
        MenuItem& button = row.buttons.Item(slot);
        label.SetVisible(buff != nullptr);
        button.SetVisible(buff != nullptr);
        const rules::TreasureBuffTmpl* skill = buff ? base::Find(skills, buff->m_nBuff) : nullptr;
        // Covers a missing slot and a skill without a template alike; the latter stays visible,
        // with its caption and the button's enabled state untouched.
        if (!skill) continue;
        button.SetEnabled(slot != chosen);
        // Each slot with a known skill is repainted, so the one chosen before loses its highlight.
        ShowSkillName(label, buff->m_nBuff, slot == chosen);
        if (slot == chosen) chosenSkill = skill;
    }
    return chosenSkill;
}

}  // namespace view::treasure
