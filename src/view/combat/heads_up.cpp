#include "view/combat/heads_up.h"

#include "model/combat/combat_manager.h"
#include "model/ranger/ranger_manager.h"
#include "platform/scene/decoration_random.h"
#include "platform/scene/foresight.h"
#include "platform/scene/particles.h"

namespace view::combat {
namespace {

constexpr Point GAUGE_CENTRE{71, 68};
constexpr int START_TOUCH_TAG = 1;

void ShowIfPresent(Sprite& sprite, const std::string& path) {
    if (PictureExists(path)) sprite.SetPicture(path);
}

void CallOnce(std::function<void()>& callback) {
    if (const auto due = std::exchange(callback, {})) due();
}

Picture Bust(int32_t headId) {
    return FindModel<RangerManager>().GetPortraitFrame(headId, rules::FRAMETYPE::NONE).m_frame;
}

Point Near(Point centre, int reach) {
    const auto offset = [reach] { return static_cast<double>(DecorationRandom().Draw(-reach, reach)); };
    return centre + Point{offset(), offset()};
}

}  // namespace

VCombatUI::VCombatUI(std::shared_ptr<rules::CombatField> field) : m_field(std::move(field)) {
    On("OnCastSuper", [this](int, MenuItem& item) { m_field->CastSuper(item.Parent()->Parent()->Tag()); });
    On("OnAutoCombat", [this] { OnAutoCombat(); });
    On("StartAnimaPlayParticle", [this] { m_nodeParticle->Add<Particles>("effect/particle/boom_1.plist"); });
    On("StartAnimaPlayEnd", [this] { StartAnimaPlayEnd(); });
    On("OnSuperSFXEnd", [this] { OnSuperSFXEnd(); });
    AddLayout("ccb/combat/uilayer.ccbi");

    m_nodeSuperSFX->SetVisible(false);
    m_sprHeadAdditive->SetBlend(Blend::Additive);
    // The caster rushes in with the banner, and its pictures may come a frame late rather than hold that frame up.
    m_sprHead->SetShownLate(true);
    m_sprHeadAdditive->SetShownLate(true);
    m_labelSkillAdditive->SetBlend(Blend::Additive);
    m_labelRoundNum->SetNumber(0);
    BuildGauge();
    for (const auto& [slot, unit] : Attackers().m_tUnitMap) {
        if (const NodePtr panel = m_nodePanelHead->ChildByTag(slot)) m_tPanels.try_emplace(slot, *panel, unit);
    }
    ShowAutoButtons();
    PrepareStart();
}

void VCombatUI::PrepareStart() {
    const int terrain = static_cast<int>(m_field->GetFieldType());
    ShowIfPresent(*m_sprIconTerr, fmt::format("view/icon/terrain/field_{}.png", terrain));
    ShowIfPresent(*m_sprTextTerr, fmt::format("view/icon/terrain/field_battle_{}.png", terrain));
    m_nodeStart->Child<Layer>(START_TOUCH_TAG).SwallowTouches(MODAL_PRIORITY);
    m_sprRotate->SetUpdate([this](double) { m_sprRotate->SetRotation(std::fmod(m_sprRotate->Rotation() + 30, 360)); });
    // The opening's two words appear in the middle of it, and are painted while the figures load, before the frames
    // that the figures foresee.
    m_nodeStart->AddChild(PaintSpritesAhead(*m_nodeStart, {}, true));
    // The banner of a super slides in over the whole width, too fast to paint its ribbon in its first frames: its
    // pictures are painted once and kept for the battle. They are asked for as soon as the opening's are, while
    // little else waits: later, the figures' next frames come first. Each caster's bust is foreseen with the super.
    AddChild(PaintSpritesAhead(
        *m_nodeSuperSFX, [&](const Sprite& sprite) { return &sprite == &*m_sprHead ? Picture{} : sprite.GetPicture(); },
        true));
}

void VCombatUI::PlayStartAnimation(std::function<void()> callback) {
    m_StartCallBack = std::move(callback);
    m_sprRotate->ClearUpdate();
    m_sprRotate->SetVisible(false);
    if (!Play("combatstart")) After(0, [this] { StartAnimaPlayEnd(); });
}

void VCombatUI::StartAnimaPlayEnd() {
    m_nodeStart->RemoveChildByTag(START_TOUCH_TAG);
    m_nodeStart->SetVisible(false);
    CallOnce(m_StartCallBack);
}

void VCombatUI::PrepareBanner(int32_t headId, std::string_view name) {
    // A super comes within a few turns, before much of what the figures foresee. The rest of the banner is the same
    // for every super, and was painted with the opening.
    const auto pictures = std::make_shared<Node>();
    pictures->Add<Foresight>(m_sprHead->ScaleX(), true)->Expect(Bust(headId));
    // The name is the largest of what a super brings, and would be painted in the frame that first shows it.
    for (Label* label : {&*m_labelSkill, &*m_labelSkillAdditive})
        pictures->Add<Foresight>(label->ScaleX(), true)->Expect(label->Foresee(name));
    pictures->SetTag(headId);
    AddChild(pictures);
}

void VCombatUI::ShowSuperSkill(int32_t headId, std::string_view name, std::function<void()> callback) {
    // The banner comes in from beyond the edge, and shows its pictures only a few frames on: until it ends they are
    // kept ready, or they would be the first to make room for others.
    if (m_bannerPictures) m_bannerPictures->RemoveFromParent();
    m_bannerPictures = ChildByTag(headId);
    if (const Picture bust = Bust(headId)) m_sprHead->SetPicture(bust);
    m_labelSkill->SetText(name);
    m_labelSkillAdditive->SetText(name);
    OnSuperSFXEndDelegate = std::move(callback);
    m_nodeSuperSFX->SetVisible(true);
    if (!Play("play_supersfx")) After(0, [this] { OnSuperSFXEnd(); });
}

void VCombatUI::OnSuperSFXEnd() {
    m_nodeSuperSFX->SetVisible(false);
    if (m_bannerPictures) std::exchange(m_bannerPictures, nullptr)->RemoveFromParent();
    CallOnce(OnSuperSFXEndDelegate);
}

void VCombatUI::UpdateRound(int32_t round) {
    m_labelRoundNum->SetNumber(round);
    m_labelRoundNum->SetScale(1.3);
    m_labelRoundNum->Run(ScaleTo(6 * TICK, 1));
}

void VCombatUI::BuildGauge() {
    m_barSuper = m_sprSuper->Parent()->Add<ProgressBar>(m_sprSuper->GetPicture(), ProgressBar::From::Bottom);
    m_barSuper->SetAnchor({0, 0});
    m_barSuper->SetPosition(m_sprSuper->Position());
    m_sprSuper->RemoveFromParent();
}

void VCombatUI::UpdateSuperBar() {
    const double gauge = Attackers().m_nSuper;
    m_barSuper->StopAllActions();
    m_barSuper->Run(ProgressTo(10 * TICK, gauge / rules::MAX_SUPER * 100));
    m_labelSuperNum->SetNumber(std::floor(gauge));
}

void VCombatUI::UpdateHeadPanel() {
    for (const auto& [slot, panel] : m_tPanels)
        panel.Update(SuperCost() <= Attackers().m_nSuper, m_field->m_bAutoCombat);
}

void VCombatUI::OnUnitDie(const rules::CombatUnit& unit) {
    const HeadPanel* panel = base::Find(m_tPanels, unit.m_nPos);
    if (panel && unit.Side() == rules::TEAM_TYPE::ATTACK) panel->ShowDead();
}

void VCombatUI::ShowAutoButtons() {
    const rules::PLAY_TYPE type = m_field->m_fieldStrategy.nType;
    if (type == rules::PLAY_TYPE::PREGEN_PLAY) return;
    m_btnStartAuto->SetVisible(!m_field->m_bAutoCombat);
    m_btnCancelAuto->SetVisible(m_field->m_bAutoCombat);
    m_btnCancelAuto->SetEnabled(type == rules::PLAY_TYPE::MANUAL_PLAY);
}

void VCombatUI::OnAutoCombat() {
    bool& choice = FindModel<CombatManager>().m_bAutoCombat;
    choice = !choice;
    m_field->m_bAutoCombat = choice;
    ShowAutoButtons();
}

void VCombatUI::PlaySuperAdd(int32_t battleKey, double amount) {
    const double sparks = SuperCost() > 0 ? std::floor(amount * 10 / SuperCost()) : 0;
    SetUpdate([this, left = sparks, from = UnitPos(*m_field, battleKey)](double) mutable {
        if (left > 0) EmitSpark(from);
        if (--left <= 0) ClearUpdate();
    });
    UpdateSuperBar();
    UpdateHeadPanel();
}

void VCombatUI::EmitSpark(Point from) {
    const NodePtr spark = Add();
    spark->SetName("spark");
    spark->Add<Particles>("effect/particle/super_spirit.plist");
    spark->SetPosition(from);
    const double flight = static_cast<double>(DecorationRandom().Draw(0, 60)) * TICK;
    const Point swerve = Near(from, 100);
    spark->Run(Sequence(Delay(5 * TICK), BezierTo(flight, swerve, Near(GAUGE_CENTRE, 50), GAUGE_CENTRE), RemoveSelf()));
}

}  // namespace view::combat
