/*
 * Turns a drop's type and id into what a reward row shows. DropManager supplies the pictures,
 * names and colours, and the functions here apply them to a sprite, a label or a new icon.
 */
#include "view/common/reward_row.h"

#include "rules/player/currency.h"
#include "view/common/label_colors.h"

namespace view {

using model::DROP_TYPE;

RewardKind KindOf(DROP_TYPE type, int32_t id) {
    if (type == DROP_TYPE::PLAYER_EXP) return RewardKind::Experience;
    // Other currencies fall through and get an icon.
    if (type == DROP_TYPE::CURRENCY && rules::CURRENCY_TYPE{id} == rules::CURRENCY_TYPE::COIN)
        return RewardKind::Silver;
    return RewardKind::Icon;
}

bool ShowRewardIcon(Sprite& sprite, DROP_TYPE type, int32_t id, double size) {
    const PortraitFrame icon = DropManager::GetDropDisFrame(type, id);
    if (!icon) return false;
    sprite.SetPicture(icon.m_frame);
    // The two scales multiply: a size of 0.5 and a reward scale of 0.8 give 0.4.
    sprite.SetScale(size * icon.m_nScale);
    return true;
}

void ShowRewardName(Label& label, DROP_TYPE type, int32_t id, double strokeWidth, std::optional<double> amount,
                    UnknownReward unknown) {
    const model::DropName name = DropManager::GetDropName(type, id);
    // Returns before the tint and colours are touched.
    if (!name.m_bKnown && unknown == UnknownReward::Blank) return label.SetText("");
    label.SetText(amount ? name.m_name + "*" + base::FormatNumber(*amount) : name.m_name);
    label.SetTint(kWhite);
    SetColors(label, name.m_fill, name.m_stroke, strokeWidth);
}

std::shared_ptr<VSmallIcon> RewardIcon(Node& parent, DROP_TYPE type, int32_t id, VSmallIcon::Options options) {
    const PortraitFrame icon = DropManager::GetDropDisFrame(type, id);
    // The caller's own frame and scale are overwritten; the remaining options pass through
    // unchanged.
    options.itemFrame = icon.m_frame;
    options.scale = icon.m_nScale;
    return parent.Add<VSmallIcon>(options);
}

}  // namespace view
