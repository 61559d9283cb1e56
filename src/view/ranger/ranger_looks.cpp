#include "view/ranger/ranger_looks.h"

#include "platform/action/actions.h"
#include "platform/assets/assets.h"
#include "rules/ranger/quality_color.h"

namespace view::ranger {
namespace {

constexpr double NAME_STROKE = 2;
constexpr double MODEL_SCALE = 8.0 / 6;

}  // namespace

void SetQualityColor(platform::Label& label, int32_t quality) {
    const rules::QualityColor& colors = rules::GetQualityColor(quality);
    label.SetTint(platform::kWhite);
    label.SetFill(colors.color);
    label.SetStroke(colors.stroke, NAME_STROKE);
}

void ShowQualityName(platform::Label& label, std::string_view name, int32_t quality) {
    label.SetText(name);
    SetQualityColor(label, quality);
}

bool ShowPortrait(platform::Sprite& sprite, const model::PortraitFrame& portrait) {
    if (!portrait) return false;
    sprite.SetPicture(portrait.m_frame);
    sprite.SetScale(portrait.m_nScale);
    return true;
}

bool ShowPortrait(platform::Sprite& sprite, int32_t headId, rules::FRAMETYPE type) {
    return ShowPortrait(sprite, model::FindModel<model::RangerManager>().GetPortraitFrame(headId, type));
}

bool ShowProfession(platform::Sprite& sprite, rules::PROFESSION profession) {
    const platform::Picture icon = model::RangerManager::GetProfession(profession);
    return icon && sprite.SetPicture(icon);
}

std::string LevelText(int32_t level) {
    return fmt::format("Lv{}", level);
}

std::string ModelSheet(int32_t modelId) {
    return fmt::format("animations/{}/animation.plist", modelId);
}

bool PlayStanding(platform::Sprite& sprite, int32_t modelId) {
    sprite.StopAllActions();
    sprite.SetScale(MODEL_SCALE);
    const platform::AnimationPtr standing = platform::FindAnimation(fmt::format("{}/CombatStand", modelId));
    if (!standing || standing->frames.empty()) {
        sprite.SetPicture(platform::Picture());
        return false;
    }
    sprite.SetPicture(standing->frames.front().picture);
    sprite.Run(platform::RepeatForever(platform::Animate(standing)));
    return true;
}

platform::SpritePtr StandingModel(int32_t modelId) {
    auto sprite = std::make_shared<platform::Sprite>();
    platform::LoadSheet(ModelSheet(modelId));
    PlayStanding(*sprite, modelId);
    return sprite;
}

}  // namespace view::ranger
