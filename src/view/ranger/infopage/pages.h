// The four pages of the ranger info popup. Each is filled once, from an owned ranger.
#pragma once

#include "rules/item/item_tmpl.h"
#include "rules/ranger/ranger.h"
#include "view/core/widget.h"

namespace view::ranger {

// None of these four pages has a field for the ranger or its id, nor declares a method to update
// it, so showing another ranger takes a new page.
class VAttribute : public Widget {
public:
    explicit VAttribute(const rules::Ranger& shown);

private:
    OUTLET(Label, m_labelProf);
    OUTLET(Label, m_labelLevel);
    OUTLET(Label, m_labelTalent);
    OUTLET(Node, m_nodeAttrName);
    OUTLET(Node, m_nodeAttr);
};

class VSkill : public Widget {
public:
    explicit VSkill(const rules::Ranger& shown);

private:
    // These two take the id alone, the key by which VRangerSkill too asks the models for talents
    // and learned skills.
    void ShowTalents(int64_t rangerId);
    void ShowSkills(int64_t rangerId);

    OUTLET(Label, m_labelSuper);
    OUTLET(Node, m_nodeSkill);
};

class VEquipment : public Widget {
public:
    explicit VEquipment(const rules::Ranger& shown);

private:
    void ShowPiece(int slot, const rules::ItemTmpl& tmpl, const std::string& suffix);
    SpritePtr IconOf(int slot) const;

    OUTLET(Node, m_nodeEquip);
    OUTLET(Node, m_nodeEquipName);
};

class VRelation : public Widget {
public:
    explicit VRelation(const rules::Ranger& shown);

private:
    OUTLET(Node, m_nameNode);
};

}  // namespace view::ranger
