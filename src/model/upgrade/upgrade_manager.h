// The growth of rangers: who can awaken, who can be composed from souls, and the replies to the growth requests.
#pragma once

#include "base/color.h"
#include "message/upgrade.h"
#include "model/core/manager_base.h"
#include "platform/scene/node.h"
#include "rules/ranger/ranger.h"
#include "rules/upgrade/upgrade_templates.h"

namespace model {

// The popups that answer a growth request.
class UpgradePresenter {
public:
    virtual ~UpgradePresenter() = default;

    virtual void ShowComposed(const rules::ComposeRangerTmpl& composed) = 0;
    virtual void ShowStarRaised(const rules::Ranger& before, const rules::Ranger& after) = 0;
};

class UpgradeManager : public Manager<MGR_TAG::PRACTICE>, public rules::UpgradeTemplates {
public:
    UpgradeManager();
    void InitMsgMap() override;

    // The style of an awakening card: its tint, frame and corner dots, and the quality of its name.
    struct CardStyle {
        base::Color color;
        int32_t box = 1;
        bool show = false;
        int32_t quality = 1;
    };

    // The name of an awakening level, "白" to "橙+4". A level outside 1 to 21 takes the nearest name.
    static std::string_view WAKE_DESC(int32_t awakenum);
    // For awake numbers 1 to 20; null for any other.
    static const CardStyle* CARD_COLOR(int32_t awakenum);
    // The awakening card of a template, placed by its corner; null without a template or a style.
    static platform::NodePtr GetCard(const rules::RangerTmpl* tmpl);

    // Rebuilds m_tComposeTmplMap and m_bisExist, which nothing else changes.
    void RefreshRangerList();
    // Whether the items of the template's awakening group are held, even if it has no next awakening.
    bool GetIsWake(const rules::RangerTmpl* tmpl) const;
    bool GetIsRedDot() const;
    // The dot of every button that leads to the rangers, as of the last refresh.
    bool HasRangerNews() const { return GetIsRedDot() || m_bisExist; }
    // Whether a free draw is due. Refreshes the compose list on the way.
    bool GetDrawIsRedDot();

    // The rangers not yet owned, the nearest to completion first.
    std::vector<const rules::ComposeRangerTmpl*> m_tComposeTmplMap;
    bool m_bisExist = false;  // One of them can be composed now.

    // The replies do not say whom they are about; whoever sends the request writes these first.
    int32_t m_nSortID = 0;           // Composing.
    rules::RangerPtr m_tRangerInfo;  // Raising a star.

private:
    void OnUpgrade(const message::MsgAckUpgrade& reply);
    void OnWake(const message::MsgAckWake& reply);
    void OnCompose(const message::MsgAckComposeRanger& reply);
    void OnUpdateStar(const message::MsgAckStarRanger& reply);
};

// Whether a ranger can awaken or a new one be composed, after a fresh count: the dot of the buttons to the rangers.
bool RangersHaveNews();
// Whether a free draw is due: the dot of the town's recruit building, while it is open.
bool FreeDrawDue();

}  // namespace model
