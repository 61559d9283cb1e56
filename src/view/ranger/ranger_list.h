// The ranger screen: a strip of the player's rangers and of those that souls can make, and pages about the chosen one.
// Opened with (filter, position, unused, filter parameter, sort id); a hero's sort id overrules the position.
#pragma once

#include "view/common/new_table_view.h"
#include "view/core/view.h"
#include "view/ranger/composite.h"
#include "view/ranger/info_view.h"
#include "view/ranger/list_entry.h"
#include "view/ranger/page_ring.h"
#include "view/ranger/ranger_relation.h"
#include "view/ranger/ranger_skill.h"

namespace view::ranger {

class VRangerList : public VBase {
public:
    static constexpr std::string_view NAME = "VRangerList";

    NodePtr create() override;

    // Selects the entry of that hero, as a tap on its cell would; false when the list has none.
    bool ShowHero(int32_t sortId);
    // Whether the entry shown is an owned ranger, whose page has its buttons, rather than a soul-shard entry.
    bool ShowsRanger() const { return Selected() && Selected()->m_ranger; }

private:
    void MakeStrip();
    void MakePages();
    void HearSwipes();
    void TurnPage(SWITCH direction);

    // Stays at the same position unless that hero is listed.
    void Rebuild(std::optional<int32_t> sortId);
    int Clamped(int position) const;
    // Null while the list is empty.
    const ListEntry* Selected() const { return base::At(m_entries, nCurIndex); }
    void Select(int position);

    void ShowSelected();
    void ShowHeader(const ListEntry& entry);
    void ShowOwned(const rules::Ranger& owned);
    void ShowStars(int32_t lit);

    int32_t m_filter = 0;
    int32_t m_filterParam = 0;
    std::vector<ListEntry> m_entries;
    int nCurIndex = 1;

    NewTableViewPtr m_strip;
    std::optional<PageRing> m_pages;
    std::shared_ptr<VInfoView> m_detailPage;
    std::shared_ptr<VRangerSkill> m_skillPage;
    std::shared_ptr<VRangerRelation> m_relationPage;
    std::shared_ptr<VComposite> m_composePage;

    OUTLET(Node, m_layerScroll);
    OUTLET(Node, m_nodeHeader);
    OUTLET(Node, m_nodeFace);
    OUTLET(Label, m_labelName);
    OUTLET(Label, m_labelLevel);
    OUTLET(Node, m_nodelevel);
    OUTLET(Label, m_labelPower);
    OUTLET(Node, m_sprPower);
    OUTLET(Node, m_sprAttend);
    OUTLET(Sprite, m_sprProf);
    OUTLET(Node, m_starNode);
    OUTLET(Layer, m_layerSwitch);
    OUTLET(ScrollView, m_infoScroll);
    OUTLET(Node, m_pagNode);
};

}  // namespace view::ranger
