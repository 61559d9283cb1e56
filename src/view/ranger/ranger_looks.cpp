/*
 * Puts a ranger's name, portrait, profession icon or moving figure on a label or sprite. For
 * figures, PlayFigure plays only what is already loaded. ShowFigure tries that, then loads the
 * sheet in the background and tries once more, while StandingModel loads first and plays after.
 */
#include "view/ranger/ranger_looks.h"

#include "view/common/label_colors.h"

namespace view::ranger {
namespace {

constexpr double NAME_STROKE = 2;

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

bool PlayFigure(Sprite& sprite, int32_t modelId, const FigureLook& look) {
    // Stops the former animation, which would otherwise go on changing the picture beside the new
    // one. It also ends every other action that runs on the sprite.
    sprite.StopAllActions();
    sprite.SetScale(look.scale);
    sprite.SetFlipX(look.mirrored);
    const AnimationPtr move = modelId == 0 ? nullptr : FindAnimation(fmt::format("{}/{}", modelId, look.move));
    if (!move || move->frames.empty()) {
        if (look.blankWhileMissing || modelId == 0) sprite.SetPicture(Picture());
        return false;
    }
    // Gives the sprite its new picture before the animation takes its first step.
    sprite.SetPicture(move->frames.front().picture);
    sprite.Run(RepeatForever(Animate(move)));
    return true;
}

void ShowFigure(const base::Owner& owner, Sprite& sprite, int32_t modelId, const FigureLook& look) {
    if (PlayFigure(sprite, modelId, look) || modelId == 0) return;
    // The callback holds the sprite by reference and the look by copy, so the sprite must not die
    // before `owner` goes or lets go.
    AnsycLoadObject::AddAnimationsAsync(owner, ModelSheet(modelId),
                                        [&sprite, modelId, look] { PlayFigure(sprite, modelId, look); });
}

SpritePtr StandingModel(int32_t modelId) {
    auto sprite = std::make_shared<Sprite>();
    // Must come first, as PlayFigure finds no move until the sheet is loaded.
    LoadSheet(ModelSheet(modelId));
    PlayFigure(*sprite, modelId);
    return sprite;
}

}  // namespace view::ranger
