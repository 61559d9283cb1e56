#include "view/ranger/ranger_looks.h"

#include "view/common/label_colors.h"

namespace view::ranger {
namespace {

constexpr double NAME_STROKE = 2;
constexpr double MODEL_SCALE = 8.0 / 6;

}  // namespace

void ShowQualityName(Label& label, std::string_view name, int32_t quality) {
    label.SetText(name);
    SetQualityColors(label, quality, NAME_STROKE);
}

bool ShowPortrait(Sprite& sprite, const PortraitFrame& portrait) {
    if (!portrait) return false;
    sprite.SetPicture(portrait.m_frame);
    sprite.SetScale(portrait.m_nScale);
    return true;
}

bool ShowPortrait(Sprite& sprite, int32_t headId, rules::FRAMETYPE type) {
    return ShowPortrait(sprite, FindModel<RangerManager>().GetPortraitFrame(headId, type));
}

bool ShowProfession(Sprite& sprite, rules::PROFESSION profession) {
    const Picture icon = RangerManager::GetProfession(profession);
    return icon && sprite.SetPicture(icon);
}

std::string LevelText(int32_t level) {
    return fmt::format("Lv{}", level);
}

std::string ModelSheet(int32_t modelId) {
    return fmt::format("animations/{}/animation.plist", modelId);
}

bool PlayStanding(Sprite& sprite, int32_t modelId) {
    sprite.StopAllActions();
    sprite.SetScale(MODEL_SCALE);
    const AnimationPtr standing = FindAnimation(fmt::format("{}/CombatStand", modelId));
    if (!standing || standing->frames.empty()) {
        sprite.SetPicture(Picture());
        return false;
    }
    sprite.SetPicture(standing->frames.front().picture);
    sprite.Run(RepeatForever(Animate(standing)));
    return true;
}

SpritePtr StandingModel(int32_t modelId) {
    auto sprite = std::make_shared<Sprite>();
    LoadSheet(ModelSheet(modelId));
    PlayStanding(*sprite, modelId);
    return sprite;
}

}  // namespace view::ranger
