// The captives: those held and those still in the wild, each card with its portrait, where it is caught and how
// likely. Nothing opens it yet.
#pragma once

#include "model/captive/captive_manager.h"
#include "view/common/new_table_view.h"
#include "view/core/view.h"

namespace view::captive {

class VListNode : public Widget {
public:
    explicit VListNode(const model::CaptiveEntry& entry);
    void UpdateInfo(const model::CaptiveEntry& entry);

private:
    // Go and catch it, where its stage is open.
    void OnCheck();
    // The card of the captive's ranger; the tap on the card does the same.
    void OnDetail() const;

    const model::CaptiveTmpl* m_tmpl = nullptr;

    OUTLET(Node, m_menu1);
    OUTLET(Node, m_nodebg1);
    OUTLET(Node, m_menu2);
    OUTLET(Node, m_nodebg2);
    OUTLET(Node, m_layerNode);
    OUTLET(Node, m_zanwu);
    OUTLET(Label, m_labelName);
    OUTLET(Label, m_labelPos);
    OUTLET(Label, m_location);
    OUTLET(Label, m_grasp);
    OUTLET(Sprite, m_sprPosition);
};

class VArrestView : public VBase {
public:
    static constexpr std::string_view NAME = "VArrestView";

    NodePtr create() override;

private:
    std::vector<model::CaptiveEntry> m_list;
    NewTableViewPtr m_table;

    OUTLET(Node, m_layerScroll);
    OUTLET(Node, m_sprScrollBarItem);
};

}  // namespace view::captive
