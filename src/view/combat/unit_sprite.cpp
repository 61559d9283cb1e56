#include "view/combat/unit_sprite.h"

#include "platform/scene/foresight.h"
#include "rules/combat/grid.h"
#include "view/combat/unit_overlay.h"
#include "view/ranger/ranger_looks.h"

namespace view::combat {
namespace {

constexpr double LOOP_EFFECT_SCALE = 1.6;
constexpr int32_t SUPER_READY_EFFECT = 90001;

// In the order of ANIMA_TYPE.
constexpr std::array ANIMATION_NAMES{"Action", "Attack", "BeHit", "CritHit", "Evasion",
                                     "Parry",  "Mained", "Move",  "Stand",   "Victory"};

// Null for a type outside the table or an animation not in the cache.
AnimationPtr FindUnitAnimation(int32_t modelId, VCombatUnit::ANIMA_TYPE type) {
    const auto* name = base::At(ANIMATION_NAMES, static_cast<int>(type));
    return name ? FindAnimation(fmt::format("{}/Combat{}", modelId, *name)) : nullptr;
}

// A sheet that cannot be read is reported once, by the figure's own loading.
bool LoadsQuietly(const std::string& sheet) {
    try {
        return LoadSheet(sheet);
    } catch (const std::exception&) {
        return false;
    }
}

Action FlashRed(double duration) {
    return Sequence(TintTo(TICK, {255, 0, 0}), TintTo(std::max(duration - TICK, 0.0) * 0.4, kWhite));
}

}  // namespace

VCombatUnit::VCombatUnit(const rules::CombatUnit& unit, const rules::CombatConfig& config)
    : m_tInfo(unit), m_nCurPos(unit.GetPosWithTeam()), m_nodeCost(Add<VCost>(*this, config)) {
    const bool defends = unit.Side() == rules::TEAM_TYPE::DEFENCE;
    SetCascadeOpacity(true);
    m_sprUnit->SetScale(UNIT_SCALE);
    m_sprUnit->SetFlipX(defends);
    m_sprSFX->SetVisible(false);
    m_sprSFX->SetFlipX(!defends);
    m_nodeLoopSFX->SetScale(LOOP_EFFECT_SCALE);
    if (!defends) m_nodeLoopSFX->SetScaleX(-LOOP_EFFECT_SCALE);
    m_nodeCost->SetPosition(0, 40);
    AnimationCache();
}

std::vector<AnimationPtr> VCombatUnit::PaintStandsAhead(const rules::CombatField& field) {
    std::vector<AnimationPtr> stands;
    for (const rules::CombatTeam* team : field.Teams()) {
        for (const auto& [slot, unit] : team->m_tUnitMap) {
            if (!unit.m_unitTmpl) continue;
            const int32_t model = unit.m_unitTmpl->m_nModelID;
            if (!LoadsQuietly(ranger::ModelSheet(model))) continue;
            const AnimationPtr stand = FindUnitAnimation(model, ANIMA_TYPE::STAND);
            if (!stand || stand->frames.empty()) continue;
            platform::PaintAhead(stand->frames.front().picture, UNIT_SCALE);
            stands.push_back(stand);
        }
    }
    return stands;
}

int VCombatUnit::ZOfSlot(int32_t slot) {
    return rules::GRID_COLUMNS - rules::GetXFromPos(slot);
}

void VCombatUnit::AnimationCache() {
    if (!m_tInfo.m_unitTmpl) {
        base::Log("can't find unit template:{}", m_tInfo.m_nID);
        return LoadEffectSheets();
    }
    AnsycLoadObject::AddAnimationsAsync(*this, ranger::ModelSheet(m_tInfo.m_unitTmpl->m_nModelID), [this] {
        PaintAhead();
        LoadEffectSheets();
    });
}

void VCombatUnit::LoadEffectSheets() {
    for (const EFFECT_TYPE type : {EFFECT_TYPE::NORMAL_HIT, EFFECT_TYPE::SKILL_HIT}) {
        if (EffectId(type) <= 0) continue;
        ++m_nPendingSheets;
        AnsycLoadObject::AddAnimationsAsync(*this, EffectSheet(EffectId(type)), [this] {
            --m_nPendingSheets;
            CheckLoaded();
        });
    }
    CheckLoaded();
}

// The stand loop's first picture is painted from the start of the battle (PaintStandsAhead), the rest of it while the
// loop plays: one picture of each figure a frame, so that every figure has its next one first.
// The loop is kept ready for the whole battle: it comes round only once a second, and would otherwise make room for
// each blow's pictures and be painted anew. So is what a turn shows first, the step off and the swing, since a turn
// starts without notice and shows it at once; the first turn comes long after the loop, which is painted first. Those
// pictures, and the reactions and effects that a blow foresees, are found one figure a tick, since finding a picture
// the first time reads its file.
void VCombatUnit::PaintAhead() {
    const auto ready = Add<Foresight>(UNIT_SCALE);
    const AnimationPtr stand = GetAnimationFromeCache(ANIMA_TYPE::STAND);
    const size_t standFrames = stand ? stand->frames.size() : 0;
    if (standFrames > 0) ready->Expect(stand->frames[0].picture);
    for (size_t frame = 1; frame < standFrames; ++frame)
        After(frame * TICK, [ready, picture = stand->frames[frame].picture] { ready->Expect(picture); });
    const int turnOfFigure = m_tInfo.m_nPos + (m_tInfo.Side() == rules::TEAM_TYPE::DEFENCE ? rules::GRID_SLOTS : 0);
    After(static_cast<double>(standFrames + turnOfFigure) * TICK, [this, ready] {
        if (const Picture move = MoveFrame()) ready->Expect(move);
        ready->Expect(GetAnimationFromeCache(ANIMA_TYPE::ACTION), 2);
    });
    // A blow foresees every picture of the reactions and of its effect, which it would otherwise find first: one of
    // them a tick, each figure in its turn.
    constexpr std::array HIT_EFFECTS{EFFECT_TYPE::NORMAL_HIT, EFFECT_TYPE::SKILL_HIT};
    std::vector<std::function<AnimationPtr()>> finds;
    finds.reserve(REACTIONS.size() + HIT_EFFECTS.size());
    for (const ANIMA_TYPE reaction : REACTIONS)
        finds.emplace_back([this, reaction] { return GetAnimationFromeCache(reaction); });
    for (const EFFECT_TYPE type : HIT_EFFECTS) finds.emplace_back([this, type] { return FindHitEffect(type); });
    for (size_t find = 0; find < finds.size(); ++find) {
        const size_t tick = standFrames + turnOfFigure + (find + 1) * 2 * rules::GRID_SLOTS;
        After(static_cast<double>(tick) * TICK, [this, found = finds[find]] { m_foundAhead.push_back(found()); });
    }
}

void VCombatUnit::CheckLoaded() {
    if (m_nPendingSheets > 0 || m_bLoadComp) return;
    m_bLoadComp = true;
    PlayRepeatAnimation();
}

int32_t VCombatUnit::EffectId(EFFECT_TYPE type) const {
    const rules::Kungfu* skill = type == EFFECT_TYPE::SKILL_HIT ? m_tInfo.GetSuperTrick() : m_tInfo.GetPlainKungfu();
    return skill ? skill->m_tmpl->m_nEffectID : 0;
}

AnimationPtr VCombatUnit::GetAnimationFromeCache(ANIMA_TYPE type) const {
    return m_tInfo.m_unitTmpl ? FindUnitAnimation(m_tInfo.m_unitTmpl->m_nModelID, type) : nullptr;
}

Action VCombatUnit::GetAnimation(ANIMA_TYPE type) const {
    const AnimationPtr animation = GetAnimationFromeCache(type);
    if (!animation) {
        base::Log("unit {} has no animation {}", m_tInfo.m_nID, static_cast<int>(type));
        return {};
    }
    Action once = Animate(animation);
    const double duration = once.Duration();
    switch (type) {
        case ANIMA_TYPE::STAND: return RepeatForever(once);
        case ANIMA_TYPE::HIT:
        case ANIMA_TYPE::CRITHIT: return Spawn(once, FlashRed(duration));
        case ANIMA_TYPE::DODGE: return Spawn(once, Sequence(FadeOut(duration / 2), FadeIn(duration / 2)));
        default: return once;
    }
}

Action VCombatUnit::GetHitEffect(EFFECT_TYPE type) const {
    const AnimationPtr animation = FindHitEffect(type);
    if (!animation) base::Log("Can't find effect id :{}", EffectId(type));
    return Sequence(ScaleTo(0, HIT_EFFECT_SCALE), Animate(animation));
}

SpritePtr VCombatUnit::AddEffectSprite() {
    auto effect = Add<Sprite>();
    effect->SetScale(m_sprSFX->ScaleX());
    effect->SetFlipX(m_sprSFX->IsFlippedX());
    return effect;
}

void VCombatUnit::PlayRepeatAnimation() {
    if (!IsVisible() || !m_tInfo.Alive()) return;
    m_sprUnit->StopAction(REPEAT);
    m_sprUnit->Run(GetAnimation(ANIMA_TYPE::STAND), REPEAT);
}

void VCombatUnit::ShowMoveFrame() {
    m_sprUnit->StopAction(REPEAT);
    if (const Picture frame = MoveFrame()) m_sprUnit->SetNextPicture(frame);
}

Picture VCombatUnit::MoveFrame() const {
    if (!m_tInfo.m_unitTmpl) return {};
    return LoadPicture(fmt::format("{}/CombatMove0001", m_tInfo.m_unitTmpl->m_nModelID));
}

void VCombatUnit::CheckDead() {
    const Action fall = GetAnimation(ANIMA_TYPE::DIE);
    m_sprUnit->StopAction(REPEAT);
    m_sprUnit->Run(Sequence(Spawn(fall, FadeOut(fall.Duration())), Call([this] { SetVisible(false); })));
    AddNotification(NOTIFY_TAG::VCOMBAT_UNIT_DIE, m_tInfo.m_nHP);
}

void VCombatUnit::ReadySuper(bool ready) {
    if (ready) {
        ShowLoopEffect(SUPER_READY_EFFECT);
    } else {
        RemoveLoopEffect(SUPER_READY_EFFECT);
    }
}

void VCombatUnit::ShowLoopEffect(int32_t effectId) {
    base::Protected([&] { LoadSheet(EffectSheet(effectId)); });
    const AnimationPtr animation = FindAnimation(EffectName(effectId));
    if (!animation) return base::Log("Can't find effect id :{}", effectId);
    RemoveLoopEffect(effectId);
    const auto loop = m_nodeLoopSFX->Add<Sprite>();
    loop->SetTag(effectId);
    loop->Run(RepeatForever(Animate(animation)));
    // Each round of the loop would otherwise find its pictures gone, to make room for the blows'.
    loop->Add<Foresight>(1)->Expect(animation, SIZE_MAX);
}

void VCombatUnit::PlayCost(const rules::Cost& cost) {
    m_nodeCost->AddCost(cost);
}

}  // namespace view::combat
