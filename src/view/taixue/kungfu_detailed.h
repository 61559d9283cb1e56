// The detail popup of a book or a material, which the academy shop's pages were to open. No screen opens it.
#pragma once

#include "rules/item/item.h"
#include "view/common/veiled_popup.h"

namespace view::taixue {

class VKungfuDetailed : public VeiledPopup {
public:
    static constexpr std::string_view NAME = "VKungfuDetailed";
    static constexpr int TAG = 167;

    // One of the item and the template; the count is shown for a template or a material.
    static void Open(const rules::ItemPtr& item, const rules::ItemTmpl* tmpl, int64_t count);
    VKungfuDetailed(const rules::ItemPtr& item, const rules::ItemTmpl* tmpl, int64_t count);

private:
    void ShowCommon(const rules::ItemTmpl& tmpl);
    void ShowStuff(const std::string& type, int64_t count);

    OUTLET(Label, m_equipName);
    OUTLET(Sprite, m_equipIcon);
    OUTLET(Label, m_equipDesc);
    OUTLET(Label, m_equipFromDesc);
    OUTLET(Node, m_equipmentNode);
    OUTLET(Node, m_stuffNode);
    OUTLET(Label, m_equipType);
    OUTLET(Label, m_stuffUseType);
    OUTLET(Label, m_equipAttr);
    OUTLET(Label, m_equipEffect);
};

}  // namespace view::taixue
