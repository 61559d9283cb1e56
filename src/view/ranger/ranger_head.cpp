/*
 * Builds a head once, in the constructor, from a template or as a bare frame. The awakening number
 * picks a frame picture and a colour from CARD_COLOR, and the head id picks the portrait. The
 * sprites are then either tinted by tier or replaced one by one with grey copies, and stars come
 * last. ShowHead puts such a head into a holder.
 */
#include "view/ranger/ranger_head.h"

#include <algorithm>

#include "platform/scene/copies.h"
#include "view/ranger/ranger_looks.h"

namespace view::ranger {
namespace {

// `box` is the number in the frame's file name: level 7 is {GREEN, 3}, thus bok_3.png tinted
// green.
struct CardColor {
    base::Color color;
    int box;
};

constexpr base::Color WHITE{255, 255, 255};
constexpr base::Color GREEN{92, 249, 99};
constexpr base::Color BLUE{17, 193, 255};
constexpr base::Color PURPLE{255, 72, 255};

// By awakening level, from 1. Level 12 is purple already, though its frame closes the blue group.
// clang-format off
constexpr std::array<CardColor, 20> CARD_COLOR{{
    {WHITE, 1},  {WHITE, 2},  {WHITE, 3},  {WHITE, 4},
    {GREEN, 1},  {GREEN, 2},  {GREEN, 3},  {GREEN, 4},
    {BLUE, 1},   {BLUE, 2},   {BLUE, 3},   {PURPLE, 4},
    {PURPLE, 1}, {PURPLE, 2}, {PURPLE, 3}, {PURPLE, 4},
    {WHITE, 1},  {WHITE, 2},  {WHITE, 3},  {WHITE, 4},
}};
// clang-format on

constexpr int LAST_PLAIN_TIER = 4;
constexpr int GREY_COPY_TAG = 199;

void ReplaceByGreyCopy(Sprite& sprite) {
    const SpritePtr copy = GreyCopy(sprite);
    copy->SetAnchor(sprite.Anchor());
    copy->SetPosition(sprite.Position());
    copy->SetScale(sprite.ScaleX());
    sprite.Parent()->AddChild(copy, -1, GREY_COPY_TAG);
    sprite.SetVisible(false);
}

}  // namespace

VRangerHead::VRangerHead(const rules::RangerTmpl* tmpl, HeadOptions options) {
    AddLayout("ccb/ranger/rangerhead.ccbi");
    LoadSheet("view/ranger/ranger.plist");
    if (tmpl) {
        ShowTemplate(*tmpl, options);
    } else {
        m_box->SetPicture("ranger/bok_1.png");
    }
}

void VRangerHead::ShowTemplate(const rules::RangerTmpl& tmpl, HeadOptions options) {
    // A missing number counts as 1 and one above 20 as 20, which keeps the index below within the
    // table.
    const int tier = std::clamp<int>(tmpl.m_nAwakenum.value_or(1), 1, CARD_COLOR.size());
    const CardColor& style = CARD_COLOR[tier - 1];
    m_box->SetPicture(fmt::format("ranger/bok_{}.png", style.box));
    m_head->SetVisible(ShowPortrait(*m_head, tmpl.m_nHeadID));

    if (options.grey) {
        // Runs after the pictures are set, since each copy is made from what the sprite holds at
        // that moment. The tier colour is not applied to grey heads.
        for (const auto& sprite : {m_boxbg.Get(), m_box.Get(), m_head.Get()}) ReplaceByGreyCopy(*sprite);
    } else {
        if (tier > LAST_PLAIN_TIER) {
            m_boxbg->SetTint(style.color);
        } else {
            m_boxbg->SetPicture("ranger/box_bg1.png");
        }
        m_box->SetTint(style.color);
    }
    if (options.stars) ShowStars(tmpl.m_nRangerStar);
}

void VRangerHead::ShowStars(int32_t count) {
    LoadSheet("view/raids/raids.plist");
    for (int32_t i = 0; i < count; ++i) m_starnode->Add<Sprite>("view/raids/strchaper_1.png")->SetPosition(54.0 * i, 0);
    // One star puts the row at 52, half the head's width of 104, and each further star moves it 10
    // to the left: three stars start at 32.
    m_starnode->SetPosition(52 - 10 * (count - 1.0), 18);
}

void ShowHead(Node& holder, const rules::RangerTmpl* tmpl, HeadOptions options) {
    holder.RemoveAllChildren();
    holder.Add<VRangerHead>(tmpl, options);
}

}  // namespace view::ranger
