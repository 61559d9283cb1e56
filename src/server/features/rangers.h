// The player's rangers. Only template, level and experience are kept; attributes and power follow from them.
#pragma once

#include "rules/ranger/ranger_templates.h"
#include "server/core/feature.h"

namespace server {

inline constexpr Result NO_SUCH_RANGER{0xF01};
inline constexpr Result RANGER_OWNED{0xF02};

struct OwnedRanger {
    int32_t m_tmplId = 0;
    int32_t m_level = 1;
    int32_t m_exp = 0;

    void Saved(Archive& save) { save("template", m_tmplId)("level", m_level)("exp", m_exp); }
};

// What relations and gear add: the final value is (base + flat) * (1 + perMille / 1000).
struct AttrBonus {
    rules::FightAttrArray<double> m_flat;
    rules::FightAttrArray<double> m_perMille;
};

// The record of a template at a level, without ids: also for rangers that the player does not own.
rules::Ranger MakeRanger(const rules::RangerTemplates& templates, const rules::RangerTmpl& tmpl, int32_t level,
                         const AttrBonus& bonus = {});

// Whatever changes a ranger pushes it, and the lineup with its new power. An unknown id or template is refused.
class Rangers : public Feature {
public:
    using BonusSource = std::function<void(int64_t rangerId, AttrBonus& bonus)>;

    using Feature::Feature;
    void Saved(Archive& save) override { save("owned", m_owned); }
    void Create(Profile profile) override;
    void PushLogin() override;

    const rules::RangerTemplates& Templates() const { return Table(rules::LoadRangerTemplates); }
    const std::map<int64_t, OwnedRanger>& Owned() const { return m_owned; }
    // The id that the player's ranger of this hero has or would have; there is at most one of each.
    int64_t IdOfHero(int32_t sortId) const { return PlayerId() * 1000 + sortId; }
    int64_t IdOfTemplate(int32_t tmplId) const { return IdOfHero(TemplateOf(tmplId).m_nSortID); }
    bool OwnsHero(int32_t sortId) const { return m_owned.contains(IdOfHero(sortId)); }
    // As the client gets it, and with its template.
    rules::Ranger Describe(int64_t id) const;

    // Gives the new ranger's id. Refuses a hero that the player has already.
    int64_t Grant(int32_t tmplId);
    void Change(int64_t id, const std::function<void(OwnedRanger&)>& change);
    // What would lead past `maxLevel` is lost.
    void AddExp(int64_t id, int64_t exp, int32_t maxLevel);

    // For the constructor of a feature below this one; it calls Refresh whenever its bonuses change.
    void AddBonusSource(BonusSource source) { m_bonusSources.push_back(std::move(source)); }
    void Refresh(int64_t id);

private:
    const rules::RangerTmpl& TemplateOf(int32_t tmplId) const;
    std::vector<rules::Ranger> DescribeAll() const;
    void PushChanged(std::vector<rules::Ranger> rangers);

    std::map<int64_t, OwnedRanger> m_owned;
    std::vector<BonusSource> m_bonusSources;
};

}  // namespace server
