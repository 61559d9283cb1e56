/*
 * Builds the profile overlay once, in its constructor, from the models as they stand then. The
 * player id picks one of two paths: the own profile reads the local managers and adds a hidden
 * avatar picker, the other reads the last received record. Both paths feed the same helpers for
 * the summary and for the lineup heads. The two click handlers for heads share one exit, which
 * closes the overlay, pushes the way back and then asks for the next screen.
 */
#include "view/playerview/player_view_main.h"

#include "message/friends.h"
#include "model/currency/currency_manager.h"
#include "model/lineup/lineup_manager.h"
#include "model/player/player_manager.h"
#include "model/playerctrl/player_ctrl_manager.h"
#include "model/vip/vip_manager.h"
#include "view/common/excerpt.h"
#include "view/common/small_icon.h"
#include "view/playerview/player_view_head.h"
#include "view/playerview/player_view_right.h"
#include "view/playerview/priority.h"
#include "view/ranger/ranger_looks.h"

namespace view::playerview {
namespace {

int64_t OwnId() {
    return FindModel<PlayerManager>().Info().m_nPlyID;
}

// Nothing here compares this record with m_playerId, so the caller must open another player's
// profile only once that player's record has arrived.
const rules::PlayerViewInfo& Viewed() {
    return FindModel<PlayerCtrlManager>().playerInfo;
}

// An open position gets a disabled, empty icon with a caption; a locked one gets just the frame
// picture.
void ShowVacancy(Node& position, bool isOpen) {
    if (isOpen) {
        position.Add<VSmallIcon>(VSmallIcon::Options{.isEnable = false});
        // Worded as on the lineup screen, so that the frame does not look like a picture that failed to load.
        position.Add<Label>("空位", ThemeText("note"))->SetPosition(50, 50);
    } else {
        position.Add<Sprite>("view/playerview/kuang.png")->SetAnchor({});
    }
}

}  // namespace

std::shared_ptr<VPlayerViewMain> VPlayerViewMain::Open(std::optional<int64_t> pid, ReturnView wayBack) {
    auto overlay = std::make_shared<VPlayerViewMain>(pid, std::move(wayBack));
    CurScene().AddChild(overlay, OVERLAY_Z, PLAYPER_VIEW_INFO);
    return overlay;
}

// m_isSelf is computed from m_playerId, so the two fields must stay declared in that order.
// Passing one's own id has the same effect as passing none.
VPlayerViewMain::VPlayerViewMain(std::optional<int64_t> pid, ReturnView wayBack)
    : Popup(OVERLAY_PRIORITY),
      m_playerId(pid.value_or(OwnId())),
      m_isSelf(m_playerId == OwnId()),
      m_wayBack(std::move(wayBack)) {
    SetName(std::string(NAME));
    On("OnChangeHead", [this] { ShowPicker(true); });
    On("OnShowRight", [this] { OnShowRight(); });
    On("OnMakeFriend", [this] { SendMsg(message::MsgDoFriendsRequire{.m_nID = m_playerId}); });
    // The tag is how ShowPicker finds the info page to hide it. The overlay itself carries the
    // same number, but among the children of the scene.
    AddLayout("ccb/playerview/playerviewmain.ccbi")->SetTag(PLAYPER_VIEW_INFO);
    m_headMenu->SetEnabled(m_isSelf);
    m_selfInfoNode->SetVisible(m_isSelf);
    m_otherInfoNode->SetVisible(!m_isSelf);
    m_isSelf ? UpdateInfoBySelf() : UpdateInfoByOther();
}

void VPlayerViewMain::UpdateInfoBySelf() {
    const rules::PlayerInfo info = FindModel<PlayerManager>().Info();
    ShowSummary({info.m_sName, info.m_nHeadID, info.m_nLevel, FindModel<VipManager>().GetVipLevel(),
                 FindModel<LineupManager>().GetPower()});
    ShowOwnLineup();
    m_coinNum->SetNumber(FindModel<CurrencyManager>().GetCurrency(CURRENCY_TYPE::COIN));
    m_goldNum->SetNumber(FindModel<CurrencyManager>().GetCurrency(CURRENCY_TYPE::GOLD));
    ShowExp(info.m_nLevel, info.m_nExp);
    // Built only on the own profile. Its first callback returns to the info page, the second
    // closes the whole overlay after a head is chosen.
    Add<VPlayerViewHead>([this] { ShowPicker(false); }, [this] { Close(); })->SetTag(PLAYER_VIEW_CHANGHEAD);
    ShowPicker(false);
}

void VPlayerViewMain::UpdateInfoByOther() {
    const rules::PlayerViewInfo& info = Viewed();
    ShowSummary({info.name, info.headid, info.level, info.viplevel, info.power});
    ShowOtherLineup();
    // The limit follows the viewed player's level, not one's own. Without a table row it is 0, so
    // the comparison below leaves the friend button disabled.
    const int32_t cap = FindModel<PlayerManager>().m_tLvlUpTmpl.Find(info.level, LEVELUP_PARAM::MAXFRIEND).value_or(0);
    m_friendNum->SetText(fmt::format("{}/{}", info.friendnum, cap));
    m_makeFriendMenu->SetEnabled(info.friendnum < cap);
}

void VPlayerViewMain::ShowSummary(const Summary& summary) {
    m_playerName->SetText(Excerpt(summary.name, LONGEST_NAME));
    m_playerLevel->SetText(fmt::format("Lv.{}", summary.level));
    m_fightPower->SetText(std::to_string(summary.power));
    m_vipLevel->SetText(fmt::format("v{}", summary.vipLevel));
    // The avatar button has a sprite for each of its states, and all three need the same portrait
    // or the head would change when pressed.
    for (const char* look : {"normal", "pressed", "disabled"}) {
        ranger::ShowPortrait(*Member<Sprite>(fmt::format("m_head_{}", look)), summary.headId);
    }
}

void VPlayerViewMain::ShowOwnLineup() {
    const auto& lineups = FindModel<LineupManager>();
    const rules::Lineup lineup = lineups.GetLineup();
    for (const NodePtr& position : m_headListNode->Children()) {
        // A node's tag is its position number, which serves as the key into the lineup.
        const int64_t id = base::ValueOr(lineup, position->Tag());
        if (const rules::RangerPtr own = FindModel<RangerManager>().GetRanger(id)) {
            ShowHead(*position,
                     {own->m_nTmplID, own->m_sName, own->m_nQuality, [this, id] { ClickSelfHead(id); }, true});
        } else {
            // A position with an entry in the lineup counts as open even if IsPosOpen denies it;
            // this matters when its ranger could not be found.
            ShowVacancy(*position, lineup.contains(position->Tag()) || lineups.IsPosOpen(position->Tag()));
        }
    }
}

void VPlayerViewMain::ShowOtherLineup() {
    const rules::RangerViewList& rangers = Viewed().rangermap;
    for (const NodePtr& position : m_headListNode->Children()) {
        const auto other = std::ranges::find(rangers, position->Tag(), &rules::RangerViewInfo::index);
        if (other == rangers.end()) {
            // Whether the place is open depends on the viewed player's level, since the local
            // player's progress says nothing about it.
            ShowVacancy(*position, FindModel<LineupManager>().IsPosOpenByLevel(position->Tag(), Viewed().level));
        } else if (const rules::RangerTmpl* tmpl = FindModel<RangerManager>().GetRangerTmpl(other->tmplid)) {
            ShowHead(*position, {other->tmplid, tmpl->m_sName, tmpl->m_nStar, [this] { ClickOtherHead(); }, false});
        } else {
            // A ranger stands here but its template is unknown, so the place shows as open and
            // vacant, not as locked.
            ShowVacancy(*position, true);
        }
    }
}

void VPlayerViewMain::ShowHead(Node& position, const LineupHead& head) {
    const PortraitFrame portrait = FindModel<RangerManager>().GetHeadFrameFromTmpl(head.tmplId);
    // The click handler copies onTap, because `head` is a temporary that ends with the call while
    // the icon stays.
    position.Add<VSmallIcon>(VSmallIcon::Options{.itemFrame = portrait.m_frame,
                                                 .scale = portrait.m_nScale,
                                                 .clickFunc = [onTap = head.onTap](int32_t) { onTap(); },
                                                 .isEnable = head.isEnabled,
                                                 .priority = OVERLAY_PRIORITY});
    // The name label lies in a separate node and is matched to the head by the same tag.
    Label& name = m_nameListNode->Child<Label>(position.Tag());
    ranger::ShowQualityName(name, head.name, head.quality);
}

// The figures show only while the bar is held.
void VPlayerViewMain::ShowExp(int32_t level, int32_t exp) {
    const rules::LevelTable& levels = FindModel<PlayerManager>().m_tLvlUpTmpl;
    // Empty when the table has no further level to rise to; the tip then reads like "350/--".
    const std::optional<int32_t> needed = levels.ExpToRiseFrom(level);
    m_expBar->SetPercent(levels.ExpPercent(level, exp));
    m_expTip->SetText(fmt::format("{}/{}", exp, needed ? std::to_string(*needed) : "--"));

    const auto showTip = [this](const Touch&) {
        m_expTip->SetVisible(true);
        return true;
    };
    const auto hideTip = [this](const Touch&) { m_expTip->SetVisible(false); };
    // Cancelling hides the tip as well, or an interrupted hold would leave the figures on the
    // screen.
    m_expTouchLayer->HandleTouches({.priority = OVERLAY_PRIORITY,
                                    .covers = [this](Point point) { return m_expTouchLayer->Contains(point); },
                                    .began = showTip,
                                    .ended = hideTip,
                                    .cancelled = hideTip});
}

void VPlayerViewMain::ShowPicker(bool isShown) {
    const NodePtr picker = ChildByTag(PLAYER_VIEW_CHANGHEAD);
    // Another player's profile has no picker. Leaving early keeps its info page from being hidden
    // with nothing in its place.
    if (!picker) return;
    picker->SetVisible(isShown);
    ChildByTag(PLAYPER_VIEW_INFO)->SetVisible(!isShown);
}

void VPlayerViewMain::OnShowRight() {
    // The privileges page shows the local player's own level, so it opens only from the own
    // profile.
    if (!m_isSelf) return;
    Close();
    VPlayerViewRight::Open();
}

void VPlayerViewMain::ClickSelfHead(int64_t rid) {
    constexpr int32_t MASK = rules::LineupMask(rules::LINEUP_TYPE::NORMAL);
    const rules::RangerList rangers = FindModel<RangerManager>().GetRangerList(rules::FILTER::STANDBY, MASK);
    const auto tapped = std::ranges::find(rangers, rid, &rules::Ranger::m_nID);
    // Positions count from 1: the third ranger in the list gives 2 + 1 = 3. A ranger missing from
    // the list falls back to the first entry.
    const int64_t start = tapped == rangers.end() ? 1 : tapped - rangers.begin() + 1;
    LeaveFor(NOTIFY_TAG::RANGER_LISTVIEW_OPEN, {rules::FILTER::STANDBY, start, 1, MASK});
}

void VPlayerViewMain::ClickOtherHead() {
    // Hands over a copy, so a record received later does not change the list that was passed on.
    LeaveFor(NOTIFY_TAG::VIEWRANGER_DETAILINFO_OPEN, {std::make_shared<rules::RangerViewList>(Viewed().rangermap)});
}

void VPlayerViewMain::LeaveFor(NOTIFY_TAG openType, Params params) {
    Close();
    // The return view goes in before the dispatch, so that it is already in place when the next
    // screen opens.
    Views().AddReturnView(m_wayBack.openType, m_wayBack.params);
    NotifyDispatch::Instance().DispatchNotification(openType, std::move(params));
}

}  // namespace view::playerview
