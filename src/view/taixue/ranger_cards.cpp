/*
 * Fills the reusable cards of the academy's tabs and handles their buttons. Show stores the ranger
 * and a function that gives the row's place, resets parts an earlier ranger may have changed, then
 * fills the card or leaves only the placeholder mark. ShowParts draws what both kinds share. The
 * action buttons first push the academy as the return view, with its tab and the place, and then
 * open the next screen; the card and detail callbacks open the ranger's info instead.
 */
#include "view/taixue/ranger_cards.h"

#include "model/kungfu/kungfu_manager.h"
#include "model/lineup/lineup_manager.h"
#include "model/player/player_manager.h"
#include "model/ranger/ranger_text.h"
#include "model/upgrade/upgrade_manager.h"
#include "view/common/label_colors.h"
#include "view/core/view_manager.h"
#include "view/ranger/ranger_looks.h"
#include "view/ranger/ranger_total_info.h"

namespace view::taixue {
namespace {

constexpr int32_t BEST_QUALITY = 5;

// What both kinds of card show of a ranger.
struct CardParts {
    Label& name;
    Label& level;
    Node& attend;
    Label& profession;
    Sprite& professionIcon;
    Sprite& head;
    std::array<Node*, 2> plain;  // shown below the best quality
    std::array<Node*, 2> best;
};

// Sets each part on every call, both on and off, since a reused card still carries the state of
// the ranger it showed before.
void ShowParts(const rules::Ranger& ranger, const CardParts& parts) {
    ranger::ShowQualityName(parts.name, ranger.m_tTmpl->m_sName, ranger.m_nQuality);
    parts.level.SetNumber(ranger.m_nLevel);
    parts.level.SetStroke(kBlack, 2);
    parts.attend.SetVisible(FindModel<LineupManager>().IsRangerAttend(ranger.m_nID));
    parts.profession.SetText(GetProfName(ranger.m_nProfession));
    parts.professionIcon.SetVisible(ranger::ShowProfession(parts.professionIcon, ranger.m_nProfession));
    // Quality 5 and above shows the best nodes, quality 4 and below the plain ones, so just one
    // set is visible.
    const bool isBest = ranger.m_nQuality >= BEST_QUALITY;
    for (Node* node : parts.plain) node->SetVisible(!isBest);
    for (Node* node : parts.best) node->SetVisible(isBest);
    // When ShowPortrait returns false the head is hidden, so no earlier ranger's picture stays in
    // view.
    parts.head.SetVisible(ranger::ShowPortrait(parts.head, ranger.m_tTmpl->m_nHeadID, rules::FRAMETYPE::LIST));
}

SpritePtr AddHead(Node& holder) {
    auto head = holder.Add<Sprite>();
    head->SetAnchor({0, 0});
    return head;
}

bool IsRanger(const rules::RangerPtr& ranger) {
    return ranger && ranger->m_nID > 0 && ranger->m_tTmpl;
}

void OpenInfo(const rules::RangerPtr& ranger) {
    if (IsRanger(ranger)) ranger::VRangerTotalInfo::Open(ranger);
}

}  // namespace

VGoodsNode::VGoodsNode(CardKind kind) : m_kind(kind) {
    On("OnCheck", [this] { Leave(NOTIFY_TAG::PRACTICE_PRACTICE_UPGRADE, 1); });
    On("OnWake", [this] { Leave(NOTIFY_TAG::PRACTICE_PRACTICE_WAKE, 2); });
    On("OnCard", [this] { OpenInfo(m_ranger); });
    On("OnDetail", [this] { OpenInfo(m_ranger); });
    AddLayout("ccb/ranger/rangernode.ccbi");
    m_sprHead = AddHead(*m_nodeHead);
}

void VGoodsNode::Leave(NOTIFY_TAG opens, int tab) const {
    // The check also guards m_offset, which is empty until the first Show: m_ranger is null until
    // then as well.
    if (!IsRanger(m_ranger)) return;
    AddReturnView(NOTIFY_TAG::KUNGFU_MAIN_OPEN, tab, m_offset());
    AddNotification(opens, m_ranger->m_nID);
}

void VGoodsNode::Show(const rules::RangerPtr& ranger, std::function<Point()> offset) {
    m_ranger = ranger;
    m_offset = std::move(offset);
    m_layerNode->SetVisible(true);
    m_zanwu->SetVisible(false);
    m_sprHead->SetVisible(false);
    const bool isLevelUp = m_kind == CardKind::LevelUp;
    my_wake->SetVisible(!isLevelUp);
    my_upgrade->SetVisible(isLevelUp);
    if (isLevelUp) {
        my_upgrade->SetEnabled(true);
    } else {
        // The wake button starts disabled here and ShowRanger may enable it; the upgrade button
        // starts enabled and ShowRanger disables it at the cap.
        my_wake->SetEnabled(false);
        m_sprwake->SetVisible(false);
    }
    if (!IsRanger(ranger)) {
        m_layerNode->SetVisible(false);
        m_zanwu->SetVisible(true);
        return;
    }
    ShowRanger(*ranger);
}

void VGoodsNode::ShowRanger(const rules::Ranger& ranger) {
    // The fields are matched by position and several share a type, so a swapped pair would still
    // compile and show values in the wrong place.
    ShowParts(ranger, {*m_labelName,
                       *m_labelLevel,
                       *m_sprAttend,
                       *m_labelPos,
                       *m_sprPosition,
                       *m_sprHead,
                       {&*m_menu1, &*m_powerbg1},
                       {&*m_menu2, &*m_powerbg2}});
    my_combat->SetNumber(ranger.m_nPower);
    if (m_kind == CardKind::LevelUp) {
        const auto& player = FindModel<PlayerManager>();
        const auto cap = player.m_tLvlUpTmpl.Find(player.Level(), rules::LEVELUP_PARAM::MAXLEVEL);
        // With a cap of 30 a ranger of level 30 can't be upgraded, but one of level 29 can. If the
        // table has no value for the player's level, no cap applies.
        const bool isAtCap = cap && ranger.m_nLevel >= *cap;
        m_upgradedis->SetVisible(isAtCap);
        if (isAtCap) my_upgrade->SetEnabled(false);
        return;
    }
    m_wakedis->SetVisible(true);
    // Zero leaves the wake button disabled and m_wakedis in view.
    if (ranger.m_tTmpl->m_nAwakenext == 0) return;
    my_wake->SetEnabled(true);
    m_wakedis->SetVisible(false);
    if (!FindModel<UpgradeManager>().GetIsWake(ranger.m_tTmpl)) return;
    m_sprwake->SetVisible(true);
    // The attend mark gives way to the wake mark, so this must come after ShowParts, which may
    // have shown it.
    m_sprAttend->SetVisible(false);
}

VRealizeNode::VRealizeNode() {
    On("OnCheck", [this] {
        if (!IsRanger(m_ranger)) return;
        AddReturnView(NOTIFY_TAG::KUNGFU_MAIN_OPEN, 3, m_offset());
        // The record itself is passed here, where VGoodsNode passes the ranger's id.
        AddNotification(NOTIFY_TAG::KUNGFU_VREALIZATION_OPEN, m_ranger);
    });
    On("OnCard", [this] { OpenInfo(m_ranger); });
    On("OnDetail", [this] { OpenInfo(m_ranger); });
    AddLayout("ccb/taixue/rangernode.ccbi");
    m_sprHead = AddHead(*m_nodeHead);
}

void VRealizeNode::Show(const rules::RangerPtr& ranger, std::function<Point()> offset) {
    m_ranger = ranger;
    m_offset = std::move(offset);
    m_sprHead->SetVisible(false);
    const bool isRanger = IsRanger(ranger);
    m_layerNode->SetVisible(isRanger);
    m_zanwu->SetVisible(!isRanger);
    if (!isRanger) return;
    ShowParts(*ranger, {*m_labelName,
                        *m_Level,
                        *m_sprAttend,
                        *m_labelPos,
                        *m_sprPosition,
                        *m_sprHead,
                        {&*m_bgnode1, &*m_menu1},
                        {&*m_bgnode2, &*m_menu2}});
    // Without a record the layout's count stays.
    if (const RangerKungfuPtr skills = FindModel<KungfuManager>().GetRangerKungfu(ranger->m_nID))
        m_grasp->SetText(fmt::format("{}/4", skills->m_nKungfu));
}

}  // namespace view::taixue
