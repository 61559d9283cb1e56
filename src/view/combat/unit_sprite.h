// The figure of one battle unit. It loads and builds its animations; the playback says when each is played.
#pragma once

#include <array>

#include "view/combat/battle_art.h"

namespace view::combat {

class VCost;

class VCombatUnit : public Node {
public:
    enum class ANIMA_TYPE { ACTION = 1, ATTACK, HIT, CRITHIT, DODGE, PARRY, DIE, MOVE, STAND, VICTORY };
    enum class EFFECT_TYPE { NORMAL_HIT = 1, SKILL_HIT };
    // The ways in which a figure may take a blow.
    static constexpr std::array REACTIONS{ANIMA_TYPE::HIT, ANIMA_TYPE::CRITHIT, ANIMA_TYPE::DODGE, ANIMA_TYPE::PARRY};
    // Of the picture's actions: the stand loop, and a reaction.
    enum ANIMA_TAG { REPEAT = 1, ONECE = 2 };

    static constexpr double UNIT_SCALE = 8.0 / 6;
    static constexpr double HIT_EFFECT_SCALE = 2.4;
    static constexpr double WALK_TIME = 5 * TICK;

    VCombatUnit(const rules::CombatUnit& unit, const rules::CombatConfig& config);

    // Has the first picture of each unit's stand loop painted while the battle screen opens, so that a figure's loop
    // starts with its last sheet and that frame does not paint it. The loops are to be held until the figures have
    // loaded, or the screen that goes would take them along, and each figure would find its loop again.
    static std::vector<AnimationPtr> PaintStandsAhead(const rules::CombatField& field);

    // Nearer lanes are drawn over farther ones.
    static int ZOfSlot(int32_t slot);

    // Mirrors the overlay too.
    void SetFlip(bool flip) { SetScaleX(flip ? -1 : 1); }
    void PlayRepeatAnimation();
    // Ends the stand loop and holds the first step of the walk.
    void ShowMoveFrame();
    void CheckDead();
    void ReadySuper(bool ready);
    // A looping effect replaces itself and never stacks.
    void ShowLoopEffect(int32_t effectId);
    void RemoveLoopEffect(int32_t effectId) { m_nodeLoopSFX->RemoveChildByTag(effectId); }
    void PlayCost(const rules::Cost& cost);

    AnimationPtr GetAnimationFromeCache(ANIMA_TYPE type) const;
    AnimationPtr FindHitEffect(EFFECT_TYPE type) const { return FindAnimation(EffectName(EffectId(type))); }
    // An animation that the pack lacks gives an action that takes no time.
    Action GetAnimation(ANIMA_TYPE type) const;
    Action GetHitEffect(EFFECT_TYPE type) const;
    // An empty picture on this unit, turned as the effects that land on it are.
    SpritePtr AddEffectSprite();

    const rules::CombatUnit& m_tInfo;
    bool m_bLoadComp = false;
    // The battle key of the place where it stands now.
    int32_t m_nCurPos;
    const SpritePtr m_sprUnit = Add<Sprite>();
    const SpritePtr m_sprSFX = Add<Sprite>();
    const NodePtr m_nodeLoopSFX = Add();
    const std::shared_ptr<VCost> m_nodeCost;

private:
    void AnimationCache();
    void PaintAhead();
    void LoadEffectSheets();
    void CheckLoaded();
    // The picture of a figure that walks, which a move shows until it arrives.
    Picture MoveFrame() const;
    int32_t EffectId(EFFECT_TYPE type) const;

    int m_nPendingSheets = 0;
    // Found before they are needed, and held so that they stay found.
    std::vector<AnimationPtr> m_foundAhead;
};

}  // namespace view::combat
