#include "view/combat/battle_art.h"

#include "platform/engine.h"
#include "platform/scene/foresight.h"

namespace view::combat {

void LoadCombatSheets() {
    for (int sheet = 0; sheet < 4; ++sheet) LoadSheet(fmt::format("view/vcombat/combat_{}.plist", sheet));
}

const rules::FieldTmpl* FindFieldTmpl(const rules::CombatField& field) {
    return base::Find(field.m_context.m_config.fieldTmpl, field.Record().m_nImageID);
}

SpritePtr MakeBattlefield(const rules::CombatField& field) {
    auto background = std::make_shared<Sprite>();
    background->SetAnchor({0, 0});
    const rules::FieldTmpl* tmpl = FindFieldTmpl(field);
    if (tmpl && !tmpl->imgBGBack.empty()) {
        background->SetPicture("view/vcombat/map/" + tmpl->imgBGBack);
    } else {
        // The sprite is still given back, only without a picture, so callers may add it and tint
        // it as usual.
        base::Log("there is no battlefield {}", field.Record().m_nImageID);
    }
    return background;
}

// A key without a configured place gives the centre of the design area, so the unit or effect
// still appears on the screen.
Point UnitPos(const rules::CombatField& field, int32_t battleKey) {
    return base::ValueOr(field.m_context.m_config.unitPos, battleKey, kDesignSize.Centre());
}

std::string EffectName(int32_t effectId) {
    return fmt::format("effect/skill/{}", effectId);
}

std::string EffectSheet(int32_t effectId) {
    return EffectName(effectId) + "/animation.plist";
}

// The lookup goes by stem and accepts only .xml, although callers pass names that end in .fnt.
TextStyle BattleFont(const std::string& path) {
    return Engine::Current().Content().FindByStem(path, {".xml"}) ? BitmapFont(path) : ThemeText();
}

NodePtr MakeStarRow(std::string_view picture, int32_t count) {
    auto row = std::make_shared<Node>();
    Size size;
    // Each star starts where the last one ended: three stars 20 wide stand at 0, 20 and 40, and
    // the row is 60 wide. A count of 0 or less still gives one.
    for (int32_t i = 0; i < std::max(count, 1); ++i) {
        const auto star = row->Add<Sprite>(picture);
        star->SetAnchor({0, 0});
        star->SetX(size.width);
        size = {size.width + star->ContentSize().width, star->ContentSize().height};
    }
    row->SetContentSize(size);
    row->SetAnchor({0.5, 0});
    return row;
}

NodePtr PaintSpritesAhead(Node& layout, const std::function<Picture(const Sprite&)>& pictureOf, bool soon) {
    auto pictures = std::make_shared<Node>();
    layout.Visit([&](Node& node) {
        const auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite) return;
        // A sprite that is given a size of its own stretches its picture to it.
        const Picture& own = sprite->GetPicture();
        const double width = sprite->ContentSize().width;
        // A picture 100 wide in a sprite sized to 200 has a stretch of 2; at a node scale of 0.5
        // it is painted at 1. Without a picture or a width the stretch stays 1, which also avoids
        // a division by zero.
        const double stretch = own && own.GetSize().width > 0 && width > 0 ? width / own.GetSize().width : 1;
        pictures->Add<Foresight>(node.ScaleX() * stretch, soon)->Expect(pictureOf ? pictureOf(*sprite) : own);
    });
    return pictures;
}

void PlayFrameSound(const FrameData& frame) {
    if (const std::string sound = frame.Text("soundEffect"); !sound.empty()) GetAudio().PlayEffect(sound);
}

}  // namespace view::combat
