/*
 * Carries the engine's steps to the screen and hands back its resume tokens when the animations
 * are done. Entering asks for the screen, waits until it shows this battle, then checks on every
 * update whether the figures have loaded before the opening plays. After that, attacks and hits
 * become nodes of the screen that keep the token, while the walk home passes it to an action.
 */
#include "view/combat/combat_player.h"

#include "view/combat/attack.h"
#include "view/combat/reactions.h"

namespace view::combat {

void CombatPlayer::EnterCombat(base::ResumeToken begin) {
    AddNotification(NOTIFY_TAG::VCOMBAT_OPEN);
    Listen(NOTIFY_TAG::VIEW_CHANGE, [this, begin] {
        VCombat* screen = CurScreen<VCombat>();
        // A view change may concern another screen or another battle. Listening then goes on until
        // the screen shown has this very playback.
        if (!screen || screen->m_field->m_CombatPlayer.get() != this) return;
        StopListening();
        m_VCombat = screen;
        UpdateHeadPanel();
        UpdateSuperBar();
        HeadsUp().SetUpdate([this, begin](double) { StartWhenLoaded(begin); });
    });
}

void CombatPlayer::StartWhenLoaded(const base::ResumeToken& begin) {
    if (!m_VCombat->UnitsLoaded()) return;
    m_paintedAhead.clear();
    const rules::FieldTmpl* tmpl = FindFieldTmpl(*m_VCombat->m_field);
    if (tmpl && !tmpl->musicBG.empty()) GetAudio().PlayMusic(tmpl->musicBG);
    HeadsUp().PlayStartAnimation(begin);
    // This comes last because `begin` refers to the copy held by the update callback, which is
    // dropped here. It also ends the polling, so the opening is started once.
    HeadsUp().ClearUpdate();
}

void CombatPlayer::ReadySuper(const rules::CombatUnit& unit, bool ready) {
    m_VCombat->SpriteOf(unit.m_nID).ReadySuper(ready);
    // The sprite hears of both changes, but the banner is prepared only when a super becomes
    // ready, and only for a unit with a template, which supplies the head.
    if (!ready || !unit.m_unitTmpl) return;
    const rules::Kungfu* super = unit.GetSuperTrick();
    HeadsUp().PrepareBanner(unit.m_unitTmpl->m_nHeadID, super ? std::string_view(super->m_tmpl->m_sName) : "");
}

bool CombatPlayer::PlayAttack(const rules::CombatUnit& unit, base::ResumeToken resume) {
    m_VCombat->m_nodeBase->Add<Attack>(*m_VCombat, unit, std::move(resume));
    return true;
}

bool CombatPlayer::PlayHit(const rules::CombatUnit& unit, base::ResumeToken resume) {
    // With no targets there is nothing to wait for: false is returned and the token is left
    // unused.
    if (unit.m_tEnemys.empty()) return false;
    m_VCombat->m_nodeBase->Add<Reactions>(*m_VCombat, unit, std::move(resume));
    return true;
}

bool CombatPlayer::RestorePosition(const rules::CombatUnit& unit, base::ResumeToken resume) {
    VCombatUnit& sprite = m_VCombat->SpriteOf(unit.m_nID);
    const int32_t home = unit.GetPosWithTeam();
    // An attack that walked has set the current place to its target's key, so the two differ and
    // the unit walks back. A unit that never left waits just as long, which keeps the turns at one
    // pace.
    if (std::exchange(sprite.m_nCurPos, home) == home) {
        sprite.After(VCombatUnit::WALK_TIME, resume);
        return true;
    }
    sprite.SetZ(VCombatUnit::ZOfSlot(unit.m_nPos));
    sprite.SetFlip(true);
    sprite.ShowMoveFrame();
    const Action arrive = Call([&sprite] {
        sprite.SetFlip(false);
        sprite.PlayRepeatAnimation();
    });
    // The unit turns round and stands again before the token is called, so the engine's next step
    // finds it at rest.
    sprite.Run(Sequence(MoveTo(VCombatUnit::WALK_TIME, UnitPos(*m_VCombat->m_field, home)), arrive, Call(resume)));
    return true;
}

}  // namespace view::combat
