/*
 * Shows what a draw gave, as a popup whose constructor chooses the picture: several results fill
 * the grid, a single one is shown as a ranger if DrawnRanger finds one in it, and otherwise as an
 * item. Each of the three ways fills its part of the layout and then plays its own animation. With
 * a next step the popup hides its menu and a tap closes it and runs that step; without one,
 * OnContinue can draw again with the same type.
 */
#include "view/drawranger/draw_result.h"

#include "model/item/drop_manager.h"
#include "platform/scene/particles.h"
#include "view/common/dialogs.h"
#include "view/common/label_colors.h"
#include "view/common/reward_row.h"
#include "view/core/view_manager.h"
#include "view/ranger/ranger_looks.h"

namespace view::drawranger {
namespace {

constexpr int PRIORITY = -2;
constexpr Point AMOUNT_AT{91, 7};
constexpr double AMOUNT_SIZE = 26;
constexpr double SHRUNK = 0.01;
constexpr double TURN_SECONDS = 10;

DropName NameOf(const DrawResult& result) {
    return DropManager::GetDropName(static_cast<DROP_TYPE>(result.droptype), result.tmplid);
}

// Takes the text apart from the colours, so that a ranger's name can be written in the colours of
// the item that delivered it.
void ShowName(Label& label, const std::string& text, const DropName& colours) {
    label.SetText(text);
    SetColors(label, colours.m_fill, colours.m_stroke, 2);
}

// A ranger delivered as an item shows the ranger's head.
void ShowIcon(Sprite& sprite, const DrawResult& result) {
    if (result.droptype == static_cast<int32_t>(DROP_TYPE::ITEM) && result.param != 0) {
        ShowRewardIcon(sprite, DROP_TYPE::RANGER, result.param);
    } else {
        ShowRewardIcon(sprite, static_cast<DROP_TYPE>(result.droptype), result.tmplid);
    }
}

// A name "X" with the amount 5 becomes "X * 5".
std::string WithAmount(const DropName& name, int32_t amount) {
    return fmt::format("{} * {}", name.m_name, amount);
}

}  // namespace

VDrawRangerResult::VDrawRangerResult(std::vector<DrawResult> results, int32_t /*packId*/, int32_t drawType,
                                     std::function<void()> next, int32_t price)
    : Popup(PRIORITY, 0), m_results(std::move(results)), m_drawType(drawType), m_next(std::move(next)), m_price(price) {
    SetName(std::string(NAME));
    On("OnContinue", [this] { OnContinue(); });
    On("OnPlayParticle", [this] { m_burst->Restart(); });
    On("OnEndPlay", [] {});
    AddLayout("ccb/drawranger/drawrangerresult.ccbi");
    m_burst = m_nodeEffect->Add<Particles>("effect/particle/boom_2.plist");
    // The burst is added stopped and waits for the OnPlayParticle callback to restart it.
    m_burst->Stop();
    if (m_next) m_menunode->SetVisible(false);
    m_itemnode->SetVisible(false);

    // An empty result list matches neither branch, so no reveal is filled or played.
    if (m_results.size() > 1) {
        ShowGrid();
    } else if (m_results.size() == 1) {
        const DrawResult& result = m_results.front();
        if (const auto ranger = DrawnRanger(result)) {
            ShowRanger(result, *ranger);
        } else {
            ShowItem(result);
        }
    }
    // A tap goes on with the reveal; the last step listens to its buttons alone.
    HandleTouches({.priority = PRIORITY, .swallows = true, .ended = [this](const Touch&) {
                       if (!m_next) return;
                       Close();
                       m_next();
                   }});
}

void VDrawRangerResult::ShowGrid() {
    m_fangkuang->SetVisible(true);
    // The layout sets the number of places, and their tags must run from 1 without gaps. With 10
    // places and 3 results, tags 1 to 3 show results 0 to 2 and tags 4 to 10 are hidden; results
    // beyond the last place are not shown.
    const int cards = static_cast<int>(m_nodeTenResult->Children().size());
    for (int tag = 1; tag <= cards; ++tag) {
        Node& card = m_nodeTenResult->Child(tag);
        const bool shows = tag <= static_cast<int>(m_results.size());
        card.SetVisible(shows);
        if (!shows) continue;
        const DrawResult& result = m_results[tag - 1];
        Node& ground = card.Child(1);
        auto amount = ground.Add<Label>(std::to_string(result.amount), AMOUNT_SIZE);
        // Anchored at its right edge, so a longer number grows to the left and keeps its end in
        // the same spot.
        amount->SetAnchor({1, 0});
        amount->SetPosition(AMOUNT_AT);
        SetColors(*amount, kWhite, kBlack, 2);
        // Passes the ground's opacity on to its children, so the icon, the name and the added
        // amount fade together with it.
        ground.SetCascadeOpacity(true);
        ShowIcon(ground.Child<Sprite>(1), result);
        ShowRewardName(ground.Child<Label>(2), static_cast<DROP_TYPE>(result.droptype), result.tmplid, 2);
    }
    m_starbg->SetVisible(false);
    Play("get_ten_item");
}

// A ranger that came as an item is treated as a double: the item's name and amount appear along
// with the ranger's name, and the plain name label and the stars' usual switch-on are left out. A
// ranger that came as itself gets the plain name and the stars.
void VDrawRangerResult::ShowRanger(const DrawResult& result, int32_t tmplId) {
    m_fangkuang->SetVisible(false);
    const rules::RangerTmpl* tmpl = FindModel<RangerManager>().GetRangerTmpl(tmplId);
    const bool isDouble = result.droptype == static_cast<int32_t>(DROP_TYPE::ITEM);
    const DropName item = NameOf(result);
    m_getTip->SetVisible(isDouble);
    m_labeljingpo->SetVisible(isDouble);
    m_labelItemname->SetVisible(isDouble);
    if (isDouble) {
        ShowName(*m_labeljingpo, WithAmount(item, result.amount), item);
        ShowName(*m_labelItemname, tmpl ? tmpl->m_sName : item.m_name, item);
        m_con->SetVisible(false);
        m_labelItem->SetVisible(false);
    }
    if (!tmpl) {
        // The name that the drop table gives stands for a template that the pack lacks.
        base::Log("the draw named the ranger template {}, which the pack lacks", tmplId);
        // For a double this label is already hidden, and m_labelItemname carries the item's name
        // instead. The return skips the portrait and the stars, which need the template.
        ShowName(*m_labelItem, item.m_name, item);
        Play("get_one_item");
        return;
    }
    if (ranger::ShowPortrait(*m_portraitone, tmpl->m_nHeadID, rules::FRAMETYPE::NONE)) {
        m_portraitone->SetVisible(true);
        // The second portrait repeats the first one's picture and scale so that the two coincide;
        // drawn additively, it brightens the one beneath. If no portrait could be shown, both keep
        // what the layout gave them.
        m_portraittwo->SetPicture(m_portraitone->GetPicture());
        m_portraittwo->SetScale(m_portraitone->ScaleX());
    }
    m_portraittwo->SetBlend(Blend::Additive);
    m_labelItem->SetText(tmpl->m_sName);
    // The name's colour follows m_nStar, while the effects and the row of stars follow
    // m_nRangerStar; the two fields are not interchangeable.
    m_labelItem->SetTint(rules::GetQualityColor(tmpl->m_nStar).color);
    m_labelItem->SetStroke(kBlack, 2);
    ShowStarEffects(tmpl->m_nRangerStar);
    ShowStars(tmpl->m_nRangerStar);
    if (!isDouble) m_starNode->SetVisible(true);
    Play("get_one_item");
}

// One star shrinks m_systemquad, the light and the effect node, and stops there. Two stars change
// nothing. Three stars shrink the light and the effect node, then start the turning light. The
// burst is a child of the effect node, so it shrinks along with it.
void VDrawRangerResult::ShowStarEffects(int32_t stars) {
    if (stars == 2) return;
    if (stars <= 1) m_systemquad->SetScale(0.001);
    m_light->SetScale(SHRUNK);
    m_nodeEffect->SetScale(SHRUNK);
    if (stars < 3) return;
    m_continuedLight->SetVisible(true);
    // Half of the 10 seconds gives 180 degrees, and the end at 360 looks the same as the start at
    // 0, so the repeat shows no jump.
    m_continuedLight->Run(
        RepeatForever(Tween(TURN_SECONDS, [](Node& node, double share) { node.SetRotation(360 * share); })));
}

void VDrawRangerResult::ShowStars(int32_t stars) {
    LoadSheet("view/raids/raids.plist");
    // A tag that the layout lacks is skipped, so a ranger with more stars than places fills just
    // the places there are.
    for (int tag = 1; tag <= stars; ++tag)
        if (auto star = m_starNode->ChildByTag<Sprite>(tag)) star->SetPicture("view/raids/str_1.png");
}

void VDrawRangerResult::ShowItem(const DrawResult& result) {
    m_fangkuang->SetVisible(false);
    m_itemnode->SetVisible(true);
    // This label and the tip belong to the reveal of a double, so they are cleared here.
    m_labeljingpo->SetText("");
    m_getTip->SetVisible(false);
    ShowIcon(*m_itemicon, result);
    m_m_itemdesc->SetStroke(kBlack, 2);
    const DropName name = NameOf(result);
    ShowName(*m_itemnum, WithAmount(name, result.amount), name);
    m_starbg->SetVisible(false);
    Play("get_item");
}

void VDrawRangerResult::OnContinue() {
    constexpr int32_t PACK = 1;  // Whatever pack the result came from.
    auto& draws = FindModel<DrawRangerManager>();
    int32_t price = 0;
    int32_t currency = 2;
    if (base::Find(draws.m_tPackTmplMap, PACK)) {
        if (m_drawType == 1) {
            price = DrawRangerManager::IsRuneFree() ? 0 : draws.GetPriceTTF(PACK, 1);
            currency = 1;
        } else if (m_drawType == 2) {
            price = DrawRangerManager::IsGoldFreeByCount() ? 0 : draws.GetPriceTTF(PACK, 2);
        } else {
            price = draws.GetPriceTTF(PACK, 3);
        }
    }
    // Copied out of the member because the confirmation outlives this popup, which closes below;
    // its callback holds values alone and looks the manager up again.
    const int32_t type = m_drawType;
    // Asks only when the last draw was free and this one is not. A last price of 0 and a new one
    // of 100 asks; 100 followed by 100, or a new price of 0, draws at once.
    if (price != 0 && m_price == 0) {
        VGoldconfirm({.m_text = "进行一次点将",
                      .m_onConfirm = [type, price] { FindModel<DrawRangerManager>().DrawRanger(PACK, type, price); },
                      .m_amount = static_cast<double>(price),
                      .m_quality = 1,
                      .m_currencyType = currency});
    } else {
        draws.DrawRanger(PACK, type, price);
    }
    Close();
}

}  // namespace view::drawranger
