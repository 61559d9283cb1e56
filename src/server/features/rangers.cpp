/*
 * Turns the few values kept for each owned ranger into full records and pushes them when they
 * change. Describe gathers the bonuses of relations and of the registered sources, and MakeRanger
 * computes attributes and power from template, level and bonus. Grant and Change write m_owned and
 * end in PushChanged, so that the lineup follows.
 */
#include "server/features/rangers.h"

#include <algorithm>

#include "base/lookup.h"
#include "base/number.h"
#include "message/ranger.h"
#include "server/features/army_tables.h"
#include "server/features/lineups.h"
#include "server/features/skills.h"

namespace server {

using rules::FightAttr;

rules::Ranger MakeRanger(const rules::RangerTemplates& templates, const rules::RangerTmpl& tmpl, int32_t level,
                         const AttrBonus& bonus) {
    rules::Ranger ranger;
    // Only a pointer is kept, so the template must outlive the record.
    ranger.m_tTmpl = &tmpl;
    ranger.m_nTmplID = tmpl.m_nID;
    ranger.m_sName = tmpl.m_sName;
    ranger.m_nSex = tmpl.m_nSex;
    ranger.m_nProfession = tmpl.m_nProfession;
    ranger.m_nQuality = tmpl.m_nStar;
    ranger.m_nAdaptability = tmpl.m_nAdaptability;
    ranger.m_nLevel = level;
    for (const auto& [attr, growth] : tmpl.m_tmplGrow) ranger.m_tGrow[attr] = base::ToInt(growth.m_nMinValue);

    rules::FightAttrs& attrs = ranger.m_finalAttr;
    for (const FightAttr attr : rules::FIGHT_ATTRS) {
        const double value = rules::CalcPredictAttr(tmpl, level, attr);
        ranger.m_baseAttr[attr] = base::ToInt(value);
        // Works on the value before rounding: 200 with 50 flat and 100 per mille gives 250 * 1100
        // / 1000 = 275.
        attrs[attr] = base::ToInt((value + bonus.m_flat[attr]) * (1000 + bonus.m_perMille[attr]) / 1000);
    }
    ranger.m_nHP = attrs[FightAttr::MaxHP];
    ranger.m_nPower = base::ToInt(templates.CalcPower(attrs, level));
    return ranger;
}

void Rangers::Create(Profile profile) {
    for (const StartingRanger& start : Table(LoadStartingArmies).at(profile)) {
        const rules::RangerTmpl* tmpl = &TemplateOf(start.m_tmplId);
        for (int step = 0; step < start.m_awakenings; ++step) tmpl = &TemplateOf(tmpl->m_nAwakenext);
        // Skills::Create takes its key from the template before awakening, so the two agree only
        // while awakening keeps m_nSortID.
        m_owned[IdOfHero(tmpl->m_nSortID)] = {tmpl->m_nID, start.m_level, 0};
    }
}

void Rangers::PushLogin() {
    Push(message::MsgAckViewRanger{.m_tRangers = DescribeAll()});
}

const rules::RangerTmpl& Rangers::TemplateOf(int32_t tmplId) const {
    return Found(Templates().GetRangerTmpl(tmplId), NO_SUCH_RANGER);
}

rules::Ranger Rangers::Describe(int64_t id) const {
    const OwnedRanger& owned = Found(base::Find(m_owned, id), NO_SUCH_RANGER);
    const rules::RangerTmpl& tmpl = TemplateOf(owned.m_tmplId);

    AttrBonus bonus;
    std::vector<int32_t> activeRelations;
    for (const RelationRule& relation : Table(LoadRelationRules)) {
        if (!relation.m_heroes.contains(tmpl.m_nSortID)) continue;
        // One missing hero switches the relation off for all its members.
        if (!std::ranges::all_of(relation.m_heroes, [this](int32_t hero) { return OwnsHero(hero); })) continue;
        bonus.m_perMille[relation.m_attr] += relation.m_perMille;
        activeRelations.push_back(relation.m_id);
    }
    // A source that calls Describe for the same id would recurse without end.
    for (const BonusSource& addBonus : m_bonusSources) addBonus(id, bonus);

    rules::Ranger ranger = MakeRanger(Templates(), tmpl, owned.m_level, bonus);
    ranger.m_nID = id;
    ranger.m_nPlayerID = PlayerId();
    ranger.m_nExp = owned.m_exp;
    ranger.m_tActiveRel = std::move(activeRelations);
    return ranger;
}

std::vector<rules::Ranger> Rangers::DescribeAll() const {
    std::vector<rules::Ranger> rangers;
    for (const auto& [id, owned] : m_owned) rangers.push_back(Describe(id));
    return rangers;
}

int64_t Rangers::Grant(int32_t tmplId) {
    const int32_t hero = TemplateOf(tmplId).m_nSortID;
    Check(hero != 0, NO_SUCH_RANGER);
    Check(!OwnsHero(hero), RANGER_OWNED);

    // The newcomer may complete the relations of others.
    const std::vector<rules::Ranger> before = DescribeAll();
    // Level 1 and no experience come from the defaults of OwnedRanger.
    m_owned[IdOfHero(hero)] = {tmplId};
    std::vector<rules::Ranger> changed = DescribeAll();
    // Drops the records that were the same before: if B completes a relation with A, both A and B
    // are pushed, and an unaffected C is not.
    std::erase_if(changed, [&](const rules::Ranger& ranger) { return std::ranges::count(before, ranger) > 0; });
    PushChanged(std::move(changed));
    Get<Skills>().PushRecord(IdOfHero(hero));
    return IdOfHero(hero);
}

void Rangers::Change(int64_t id, const std::function<void(OwnedRanger&)>& change) {
    change(Found(base::Find(m_owned, id), NO_SUCH_RANGER));
    Refresh(id);
}

void Rangers::AddExp(int64_t id, int64_t exp, int32_t maxLevel) {
    const rules::Ranger ranger = Describe(id);
    const int32_t star = ranger.m_tTmpl->m_nStar;
    // A ranger already above the cap keeps its level, because the limit passed is never below the
    // current one.
    const int32_t level = Templates().GetPredictLevel(ranger, exp, std::max(maxLevel, ranger.m_nLevel));
    // Experience held plus gained, less what the levels climbed cost: 30 + 100 - 90 leaves 40.
    const int64_t left = ranger.m_nExp + exp - Templates().GetFulLevel(star, ranger.m_nLevel, level);
    Change(id, [&](OwnedRanger& owned) {
        owned.m_level = level;
        // The limit is applied in 64 bits, before the cast; with a maximum of 35, a rest of 40 is
        // stored as 35.
        owned.m_exp = static_cast<int32_t>(std::min<int64_t>(left, Templates().GetMaxExp(star, level)));
    });
}

void Rangers::Refresh(int64_t id) {
    PushChanged({Describe(id)});
}

void Rangers::PushChanged(std::vector<rules::Ranger> rangers) {
    Push(message::MsgAckViewRanger{.m_tRangers = std::move(rangers)});
    Get<Lineups>().PushLineup();
}

}  // namespace server
