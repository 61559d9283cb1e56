// The academy's ranger cards: those of the level-up and wake tabs, and those of the realization tab.
#pragma once

#include "rules/ranger/ranger.h"
#include "view/core/widget.h"

namespace view::taixue {

enum class CardKind { LevelUp, Wake };

// What both kinds of card hold: the ranger, the place of their row, and the parts that show the ranger alike.
class RangerCard : public Widget {
protected:
    rules::RangerPtr m_ranger;
    SpritePtr m_sprHead;
    std::function<Point()> m_offset;

    OUTLET(Node, m_nodeHead);
    OUTLET(Node, m_layerNode);
    OUTLET(Node, m_zanwu);
    OUTLET(Label, m_labelName);
    OUTLET(Label, m_labelPos);
    OUTLET(Sprite, m_sprPosition);
    OUTLET(Node, m_sprAttend);
    OUTLET(Node, m_menu1);
    OUTLET(Node, m_menu2);
};

class VGoodsNode : public RangerCard {
public:
    explicit VGoodsNode(CardKind kind);

    // A placeholder shows only its mark and offers no button.
    void Show(const rules::RangerPtr& ranger, std::function<Point()> offset);

private:
    void ShowRanger(const rules::Ranger& ranger);
    void Leave(NOTIFY_TAG opens, int tab) const;

    CardKind m_kind;

    OUTLET(Label, m_labelLevel);
    OUTLET(Label, my_combat);
    OUTLET(Node, m_powerbg1);
    OUTLET(Node, m_powerbg2);
    OUTLET(Node, m_upgradedis);
    OUTLET(Node, m_wakedis);
    OUTLET(Node, m_sprwake);

public:
    OUTLET(MenuItem, my_upgrade);
    OUTLET(MenuItem, my_wake);
};

class VRealizeNode : public RangerCard {
public:
    VRealizeNode();

    void Show(const rules::RangerPtr& ranger, std::function<Point()> offset);

private:
    OUTLET(Label, m_Level);
    OUTLET(Label, m_grasp);
    OUTLET(Node, m_bgnode1);
    OUTLET(Node, m_bgnode2);
};

}  // namespace view::taixue
