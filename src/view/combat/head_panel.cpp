/*
 * Drives one head of the layout, which it refers to but does not own, as with the unit; both must
 * outlive it. Construction hides the marks and starts the glow's endless pulse and the fire's
 * particles, so that later calls mostly switch visibility. Updates follow the unit's super status
 * until it dies, and the dead state is then final.
 */
#include "view/combat/head_panel.h"

#include "platform/scene/particles.h"
#include "view/ranger/ranger_head.h"

namespace view::combat {
namespace {

Action Pulse(int lowestOpacity) {
    // One round takes 1.4 seconds: 0.6 up to full, 0.2 held and 0.6 down.
    return RepeatForever(Sequence(FadeTo(0.6, 255), Delay(0.2), FadeTo(0.6, lowestOpacity)));
}

}  // namespace

HeadPanel::HeadPanel(const Node& panel, const rules::CombatUnit& unit)
    : m_unit(unit), m_button(panel.Child(1).Child<MenuItem>(1)), m_head(panel.Child(2)) {
    ShowHead(false);
    PulseGlow();
    LightFire();
    Get(Part::ColdMark).SetVisible(false);

    const rules::Kungfu* super = unit.GetSuperTrick();
    // A unit without a super has no badge, and its picture is then left as the layout has it.
    Get(Part::Badge).SetVisible(super != nullptr);
    if (super)
        Get(Part::Badge)
            .Child<Sprite>(1)
            .SetPicture(fmt::format("view/combat/bs_{}.png", super->m_tmpl->m_nDisplayType));
    if (unit.m_unitTmpl)
        Get(Part::Stars).AddChild(MakeStarRow("view/combat/star_head.png", unit.m_unitTmpl->m_nRangerStar));
    // The marks that a cast or a fall shows at once.
    m_head.AddChild(PaintSpritesAhead(m_head));
}

Node& HeadPanel::Get(Part part) const {
    // The values of Part are the layout's child tags, so their order must not change without the
    // layout.
    return m_head.Child(static_cast<int>(part));
}

void HeadPanel::ShowHead(bool grey) const {
    ranger::ShowHead(Get(Part::Portrait), m_unit.m_unitTmpl, {.grey = grey});
}

void HeadPanel::PulseGlow() const {
    Node& glow = Get(Part::Glow);
    glow.SetOpacity(0);
    // The glow itself sinks only to 204 of 255, while its child fades out entirely.
    glow.Run(Pulse(204));
    glow.Child(1).Run(Pulse(0));
}

void HeadPanel::LightFire() const {
    Node& fire = Get(Part::Fire);
    fire.SetVisible(false);
    fire.Add<Particles>("effect/particle/fire_combat.plist")->SetX(fire.ContentSize().width / 2);
}

void HeadPanel::Update(bool affordable, bool automatic) const {
    using enum rules::SUPER_STATUS;
    // Updates go to every panel, also after a death; without this return they could bring back the
    // marks that the fall has hidden.
    if (!m_unit.Alive()) return;
    const rules::SUPER_STATUS status = m_unit.m_nSuperStatus;
    // With a normal status and enough gauge, the button works and the glow shows; automatic play
    // turns both off.
    const bool castable = status == NORMAL && affordable && !automatic;
    m_button.SetEnabled(castable);
    Get(Part::Glow).SetVisible(castable);
    // The price no longer matters once the super is queued, so the fire ignores `affordable`.
    Get(Part::Fire).SetVisible(status == READY && !automatic);
    Get(Part::ColdMark).SetVisible(status == COLD);
    // The cold mark takes the badge's place, so the two are never shown together.
    Get(Part::Badge).SetVisible(status != COLD && m_unit.GetSuperTrick());
}

void HeadPanel::ShowDead() const {
    using enum Part;
    m_button.SetEnabled(false);
    for (const Part part : {Glow, Fire, ColdMark, Badge, Stars}) Get(part).SetVisible(false);
    Get(DeadMark).SetVisible(true);
    // The portrait is drawn again in grey, as the constructor drew it in colour.
    ShowHead(true);
}

}  // namespace view::combat
