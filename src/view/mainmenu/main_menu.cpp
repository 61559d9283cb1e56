/*
 * Fills the main screen and keeps its player data, currencies and energy countdown current. create
 * loads the layout, puts the town into the scroll view, draws everything once, and then leaves
 * refreshing to the notifications, each of which redraws only its own part. The countdown label
 * drives OnTick by its own update callback, until energy is full.
 */
#include "view/mainmenu/main_menu.h"

#include "model/core/sync_timer.h"
#include "model/currency/currency_manager.h"
#include "model/currency/energy_manager.h"
#include "model/player/player_manager.h"
#include "model/player/player_param_manager.h"
#include "model/vip/vip_manager.h"
#include "view/common/countdown.h"
#include "view/common/currency_bar.h"
#include "view/common/excerpt.h"
#include "view/common/feature_table.h"
#include "view/mainmenu/main_node.h"
#include "view/playerview/player_view_main.h"
#include "view/ranger/ranger_looks.h"
#include "view/talk/talk_view.h"

namespace view::mainmenu {
namespace {

void OnOpenViewSelf() {
    playerview::VPlayerViewMain::Open(FindModel<PlayerManager>().Info().m_nPlyID, {NOTIFY_TAG::PLAYER_MAINMENU_OPEN});
}

}  // namespace

NodePtr VMainMenu::create() {
    BindButtons();
    LoadSheet("view/mainmenu/mainmenu_1.plist");
    NodePtr root = LoadLayout("ccb/mainmenu.ccbi");
    // These parts start hidden; the countdown appears at the first tick that finds a wait still
    // running and energy below its cap.
    m_menuList->SetVisible(false);
    m_annoubg->SetVisible(false);
    m_countdown->SetVisible(false);
    m_countdown->SetUpdate([this](double) { OnTick(); });

    m_town = std::make_shared<VMainNode>();
    m_town->SetContentSize(VMainNode::SIZE);
    m_layerScroll->SetContainer(m_town);
    // Without bouncing the scroll stops at the town's edges, so nothing beyond the picture is
    // pulled into view.
    m_layerScroll->SetBounces(false);
    root->Add<talk::VTalkView>();

    // The first drawing is done by hand, because the listeners below answer only later
    // notifications.
    UpdateInfo();
    OnUpdateBtnState();
    ShowRedDots(*this, *this, NAME);
    Listen(NOTIFY_TAG::PLAYER_MAINMENU_UPDATE, [this] { UpdateInfo(); });
    Listen(NOTIFY_TAG::CURRENCY_UPDATE, [this] { OnUpdateLabel(); });
    Listen(NOTIFY_TAG::PLAYERPARAM_UPDATE, [this] { OnUpdateBtnState(); });
    // A first argument of 0 means that the talk is shown, while 1, for instance, means that it is
    // not.
    Listen(NOTIFY_TAG::MAIL_MAIN_TALK, [this] { ShowTalk(curNotifyParam().FindInt(1) == 0); });
    return root;
}

void VMainMenu::BindButtons() {
    BindEntries(*this, NAME);
    On("OnOpenViewSelf", OnOpenViewSelf);
    On("OnBuyToken", [] { FindModel<EnergyManager>().BuyEnergy(); });
}

// The menus fold away while the talk is shown and unfold afterwards. If the collapse button is
// visible when the talk appears, "retracted" is played after "collapse".
void VMainMenu::ShowTalk(bool isShown) {
    Play(isShown ? "collapse" : "expand");
    if (isShown && m_btCollapse->IsVisible()) Play("retracted");
}

void VMainMenu::UpdateInfo() {
    const auto& player = FindModel<PlayerManager>();
    const rules::PlayerInfo info = player.Info();
    ranger::ShowPortrait(*m_sprHead, info.m_nHeadID);
    m_labelName->SetText(Excerpt(info.m_sName, LONGEST_NAME));
    m_labelLevel->SetNumber(info.m_nLevel);
    // The bar needs the level as well as the experience, since its percentage is reckoned for the
    // current level.
    m_barExp->SetPercent(player.m_tLvlUpTmpl.ExpPercent(info.m_nLevel, info.m_nExp));

    const int32_t vipLevel = FindModel<VipManager>().GetVipLevel();
    // Exactly one of the two backgrounds shows: m_bg_vipg at VIP level 0, m_bg_vipn at any other.
    m_bg_vipg->SetVisible(vipLevel == 0);
    m_bg_vipn->SetVisible(vipLevel != 0);
    m_labelVIP->SetNumber(vipLevel);
    // A player update thus refreshes the currencies too, while a currency update runs this part
    // alone and leaves portrait, name and level as they are.
    OnUpdateLabel();
}

void VMainMenu::OnUpdateLabel() {
    ShowCurrencies(*m_nodeSprMoney, *m_nodeLabelMoney);
    ShowCurrencyIcon(*m_energyico, CURRENCY_TYPE::ENERGY);
    m_energy->SetText(FindModel<CurrencyManager>().GetCurrencyText(CURRENCY_TYPE::ENERGY));
}

void VMainMenu::OnUpdateBtnState() {
    m_btnBuyToken->SetVisible(EnergyManager::CanBuyEnergy());
}

// The wait for the next point of energy, without its hours. Once energy is full it stays away until the next opening.
void VMainMenu::OnTick() {
    // With 125 seconds left and energy below its cap, the label shows 2 minutes and 5 seconds. At
    // 0 or less it is hidden but keeps ticking, so it comes back once the stored time of the next
    // point moves ahead.
    const auto& currencies = FindModel<CurrencyManager>();
    const bool isFull = currencies.GetCurrency(CURRENCY_TYPE::ENERGY) >= currencies.EnergyCap();
    const int64_t remaining = SecondsUntil(FindModel<PlayerParamManager>().GetParamLong(rules::NEXT_ENERGY_TIME));
    if (remaining > 0) ShowCountdown(*m_countdown, remaining, CountdownFormat::MinutesSeconds);
    m_countdown->SetVisible(remaining > 0 && !isFull);
    if (isFull) m_countdown->ClearUpdate();
}

}  // namespace view::mainmenu
