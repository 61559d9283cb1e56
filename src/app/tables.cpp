// The client's side of every feature: its manager, the popups that its manager opens, its screens, the ways into them
// from other screens and the red dots that it lights there. A new feature adds its rows here.
#include "app/tables.h"

#include "model/achievement/achievement_manager.h"
#include "model/activity/activity_manager.h"
#include "model/activitypoints/activitypoints_manager.h"
#include "model/arena/arena_manager.h"
#include "model/buff/buff_manager.h"
#include "model/captive/captive_manager.h"
#include "model/chapter/chapter_manager.h"
#include "model/combat/combat_manager.h"
#include "model/connect/connect_manager.h"
#include "model/connect/login_manager.h"
#include "model/core/config_manager.h"
#include "model/currency/currency_manager.h"
#include "model/currency/energy_manager.h"
#include "model/drawranger/draw_ranger_manager.h"
#include "model/expedition/expedition_manager.h"
#include "model/friend/friend_manager.h"
#include "model/gift/gift_manager.h"
#include "model/guide/guide_manager.h"
#include "model/item/equipment_manager.h"
#include "model/item/item_ctrl_manager.h"
#include "model/item/item_manager.h"
#include "model/item/treasure_manager.h"
#include "model/kungfu/kungfu_manager.h"
#include "model/lineup/lineup_manager.h"
#include "model/mail/mail_manager.h"
#include "model/mall/mall_manager.h"
#include "model/player/player_manager.h"
#include "model/player/player_param_manager.h"
#include "model/playerctrl/player_ctrl_manager.h"
#include "model/ranger/ranger_manager.h"
#include "model/scenario/scenario_manager.h"
#include "model/seektalents/seek_talents_manager.h"
#include "model/setup/setup_manager.h"
#include "model/shop/shop_manager.h"
#include "model/talk/talk_manager.h"
#include "model/upgrade/upgrade_manager.h"
#include "model/vip/vip_manager.h"
#include "view/achievement/reward_main.h"
#include "view/activity/activity_main.h"
#include "view/activitypoints/activity_points_main.h"
#include "view/arena/arena_lists.h"
#include "view/arena/arena_main.h"
#include "view/backpack/backpack_main.h"
#include "view/chapter/chapter_view.h"
#include "view/combat/combat_player.h"
#include "view/combat/combat_screen.h"
#include "view/combat/result/result_screen.h"
#include "view/common/feature_table.h"
#include "view/common/folding_menu.h"
#include "view/core/scene_presenter.h"
#include "view/core/view_manager.h"
#include "view/drawranger/draw_presenter.h"
#include "view/drawranger/draw_ranger_view.h"
#include "view/expedition/expedition_lineup.h"
#include "view/expedition/expedition_map.h"
#include "view/expedition/expedition_popups.h"
#include "view/friend/friend_main.h"
#include "view/lineup/lineup_main.h"
#include "view/login/login_main_view.h"
#include "view/login/test_login.h"
#include "view/mail/mail_main.h"
#include "view/mainmenu/main_menu.h"
#include "view/mainmenu/main_node.h"
#include "view/mall/mall_main.h"
#include "view/raids/raids_main.h"
#include "view/ranger/ranger_list.h"
#include "view/ranger/viewranger/detail_info.h"
#include "view/scenario/scenario_view.h"
#include "view/seektalents/world_map.h"
#include "view/setup/setup_view.h"
#include "view/smithy/handle_view.h"
#include "view/smithy/select_view.h"
#include "view/smithy/smithy_main.h"
#include "view/smithy/smithy_overlays.h"
#include "view/taixue/pop_book.h"
#include "view/taixue/realization_main.h"
#include "view/taixue/taixue_main.h"
#include "view/treasure/grown_main.h"
#include "view/treasure/recasting_main.h"
#include "view/treasure/treasure_main.h"
#include "view/treasure/treasure_select.h"
#include "view/upgrade/upgrade_popups.h"
#include "view/upgrade/upgrade_view.h"
#include "view/upgrade/wake_view.h"

namespace app {

namespace {

using namespace view;
using enum NOTIFY_TAG;

// The manager is fully constructed before UpdateModel takes it over, so its own constructor cannot
// find it in the registry. Ownership passes along with the unique_ptr.
template <typename Manager>
void Create(model::Registry& registry) {
    registry.UpdateModel(std::make_unique<Manager>());
}

// The rows of ListFeatures name a screen by these strings. Taking them from the classes keeps the
// rows in step when a NAME changes.
constexpr std::string_view kMainMenu = mainmenu::VMainMenu::NAME;
// The town is not among the screens that BindScreens binds, yet it has buildings and dots of its
// own and so needs a name here.
constexpr std::string_view kTown = mainmenu::VMainNode::NAME;
constexpr std::string_view kCampaign = chapter::VChapter::NAME;

}  // namespace

// A constructor may read the managers above it, and none below.
void CreateManagers(model::Registry& registry) {
    using namespace model;
    // First, so that each later constructor may read the configuration.
    Create<ConfigManager>(registry);
    // The application's background and foreground hooks look this one up by its CONNECT tag.
    Create<ConnectManager>(registry);
    Create<LoginManager>(registry);
    // BindScreens' test for the way home asks this manager whether m_PlyInfo has a value, that is,
    // whether the player is in the game.
    Create<PlayerManager>(registry);
    Create<PlayerParamManager>(registry);
    Create<CombatManager>(registry);
    Create<ChapterManager>(registry);
    Create<ScenarioManager>(registry);
    Create<SeekTalentsManager>(registry);
    Create<FriendManager>(registry);
    Create<RangerManager>(registry);
    // An example of the order at work: this constructor may read RangerManager, one row up, but
    // not ItemManager, one row down.
    Create<LineupManager>(registry);
    Create<ItemManager>(registry);
    Create<EquipmentManager>(registry);
    Create<ItemCtrlManager>(registry);
    Create<TreasureManager>(registry);
    Create<CurrencyManager>(registry);
    Create<KungfuManager>(registry);
    Create<ShopManager>(registry);
    // Start-up registers the tutorial's steps with this manager after InitModel, so it cannot be
    // left out.
    Create<GuideManager>(registry);
    Create<CaptiveManager>(registry);
    Create<UpgradeManager>(registry);
    Create<VipManager>(registry);
    Create<TalkManager>(registry);
    Create<ActivityManager>(registry);
    Create<ArenaManager>(registry);
    Create<SetupManager>(registry);
    Create<DrawRangerManager>(registry);
    Create<AchievementManager>(registry);
    Create<PlayerCtrlManager>(registry);
    Create<EnergyManager>(registry);
    // The main menu's mail dot asks this manager for unclaimed mail.
    Create<MailManager>(registry);
    Create<MallManager>(registry);
    Create<GiftManager>(registry);
    Create<ExpeditionManager>(registry);
    Create<ActivitypointsManager>(registry);
    Create<BuffManager>(registry);
}

// The type argument is a presenter type of the model, under which the object is plugged in; the
// object itself is a view class. Start-up runs this before CreateManagers, so the presenters are
// there when the managers' constructors run.
void PlugPresenters(model::Registry& registry) {
    registry.Plug<model::Presenter>(std::make_shared<view::ScenePresenter>());
    registry.Plug<model::LoginPresenter>(std::make_shared<view::login::CurrentLoginScreen>());
    registry.Plug<model::CombatPresenter>(std::make_shared<view::combat::BattlePresenter>());
    registry.Plug<model::WipeOutPresenter>(std::make_shared<view::raids::SweepsPresenter>());
    registry.Plug<model::UpgradePresenter>(std::make_shared<view::upgrade::UpgradePopups>());
    registry.Plug<model::ArenaPresenter>(std::make_shared<view::arena::ArenaPopups>());
    registry.Plug<model::ExpeditionPresenter>(std::make_shared<view::expedition::ExpeditionPopups>());
    registry.Plug<model::SmithyPresenter>(std::make_shared<view::smithy::SmithyOverlays>());
    registry.Plug<model::DrawRangerPresenter>(std::make_shared<view::drawranger::DrawResults>());
    registry.Plug<model::ShopPresenter>(std::make_shared<view::taixue::BoughtBooks>());
}

// In the order of the screen table. Of two classes with one name, the later binding's transition holds for both.
void BindScreens(view::ViewManager& views) {
    // Each row pairs a screen class with the notification that opens it. A row without a third
    // argument takes SetView's default transition.
    views.SetView(ClassOf<login::VLogin>(), ACCOUNT_VLOGIN_OPEN);
    // The same pair serves as the home set at the end of this function, so a change here belongs
    // there too.
    views.SetView(ClassOf<mainmenu::VMainMenu>(), PLAYER_MAINMENU_OPEN);
    views.SetView(ClassOf<combat::VCombat>(), VCOMBAT_OPEN);
    views.SetView(ClassOf<combat::VCombatResult>(), VCOMBATRESULT_OPEN);
    // Several ways lead to this notification: the main menu's battle button, building 4 of the
    // town, and the way back from screens opened out of the campaign.
    views.SetView(ClassOf<chapter::VChapter>(), VCHAPTER_OPEN_WORLDMAP);
    views.SetView(ClassOf<scenario::VScenario>(), SCENARIO_OPEN);
    views.SetView(ClassOf<seektalents::VSTWorldMap>(), SEEKTALENTS_WORLDMAP_OPEN);
    // The binding stands although the friend button in ListFeatures is locked with NeverOpen.
    // Binding a screen and offering a way into it are separate tables.
    views.SetView(ClassOf<friends::VFrdMainView>(), FRIEND_MAINVIEW_OPEN);
    views.SetView(ClassOf<ranger::VRangerList>(), RANGER_LISTVIEW_OPEN);
    views.SetView(ClassOf<viewranger::VDetailInfo>(), VIEWRANGER_DETAILINFO_OPEN);
    // A second class called VLineupMain is bound further down, for the expedition, and it decides
    // the transition of this one as well.
    views.SetView(ClassOf<lineup::VLineupMain>(), LINEUP_MAINVIEW_OPEN);
    // Start-up posts this notification last, after the bindings, which makes this the first screen
    // to open.
    views.SetView(ClassOf<login::VLoginMainView>(), LOGIN_LOGINVIEW_OPEN);
    views.SetView(ClassOf<smithy::VSmithyMain>(), SMITHY_MAIN_OPEN);
    views.SetView(ClassOf<smithy::VSmithyHandle>(), SMITHY_HANDLE_OPEN);
    views.SetView(ClassOf<smithy::VSmithySelectView>(), SMITHY_SELECT_VIEW);
    views.SetView(ClassOf<taixue::VTaixueMainView>(), KUNGFU_MAIN_OPEN);
    views.SetView(ClassOf<taixue::VrealizationMain>(), KUNGFU_VREALIZATION_OPEN);
    views.SetView(ClassOf<upgrade::VupgradeView>(), PRACTICE_PRACTICE_UPGRADE);
    views.SetView(ClassOf<upgrade::VWakeView>(), PRACTICE_PRACTICE_WAKE);
    views.SetView(ClassOf<setup::VsetupView>(), PLAYER_MAINMENU_SETUP);
    views.SetView(ClassOf<activity::VActivityMain>(), ACTIVITY_MAINVIEW_OPEN);
    views.SetView(ClassOf<arena::VArenaMain>(), ARENA_MAINVIEW_OPEN);
    views.SetView(ClassOf<arena::VArenaReward>(), ARENA_REWARD_OPEN);
    views.SetView(ClassOf<arena::VArenaCameraMain>(), ARENA_CAMERA_OPEN);
    views.SetView(ClassOf<achievement::VrewardMain>(), ACHIEVEMENT_OPEN);
    views.SetView(ClassOf<drawranger::VDrawRanger>(), DRAWRANGER_MAINVIEW_OPEN);
    views.SetView(ClassOf<mail::VMailMain>(), MAIL_MAIN_OPEN);
    // From here to the expedition's lineup the rows ask for a fade; the activity points after them
    // go back to the default.
    views.SetView(ClassOf<mall::VMallMain>(), MALL_MALL_OPEN, TRANSITION_TYPE::FADEINOUT);
    views.SetView(ClassOf<backpack::VBackpackmain>(), BACKPACK_OPEN, TRANSITION_TYPE::FADEINOUT);
    views.SetView(ClassOf<treasure::VTreasureMain>(), TREASURE_OPEN, TRANSITION_TYPE::FADEINOUT);
    views.SetView(ClassOf<treasure::VGrownMain>(), VGROWNMAIN_OPEN, TRANSITION_TYPE::FADEINOUT);
    views.SetView(ClassOf<treasure::VRecastingMain>(), VRECASTINGMAIN_OPEN, TRANSITION_TYPE::FADEINOUT);
    views.SetView(ClassOf<treasure::VTreasureSelect>(), VRECASTINGMAINSELECT_OPEN, TRANSITION_TYPE::FADEINOUT);
    views.SetView(ClassOf<expedition::VExpeditionMain>(), EXPEDITION_OPEN, TRANSITION_TYPE::FADEINOUT);
    // Shares its class name with lineup::VLineupMain above, so by the rule at the top of this
    // function the fade holds for both. Were this row moved above the other, the default
    // transition would hold for both instead.
    views.SetView(ClassOf<expedition::VLineupMain>(), EXPEDITION_LINEUP, TRANSITION_TYPE::FADEINOUT);
    views.SetView(ClassOf<activitypoints::VActivityPointsMain>(), VIEW_VACTIVITYPOINTSMAIN);
    // A way back with nothing to go back to leads to the town, once the player is in the game.
    views.SetHome({ClassOf<mainmenu::VMainMenu>(), PLAYER_MAINMENU_OPEN},
                  [] { return model::FindModel<model::PlayerManager>().m_PlyInfo.has_value(); });
}

// The ways into the features from the buttons and buildings of other screens, and the red dots, in the order in which
// a screen sets its dots.
void ListFeatures(view::FeatureTable& features) {
    // Named once because two buttons use it: number 4 of the main menu and number 4 of the
    // campaign. The ranger lock and the smithy lock are shared in the same way.
    const GuideLock lineup{MGR_TAG::LINEUP};
    const GuideLock rangers{MGR_TAG::RANGER};
    // The smithy has no tag of its own here; its lock goes by the tag of the equipment manager.
    const GuideLock smithy{MGR_TAG::EQUIPMENT};
    // Each of these two buildings and its dot.
    const GuideLock recruitment{MGR_TAG::DRAWRANGER};
    // The level comes from the town's own constant, so a change to it there also reaches this
    // lock.
    const LevelLock activityPoints{mainmenu::VMainNode::ACTIVITY_POINTS_LEVEL};

    // A place is a screen, the name of its click handler and a button number. The main menu and
    // the campaign both use this handler name, so the screen's name tells their rows apart.
    const std::string_view bottom = "OnBtnBottomClick";
    const std::string_view top = "OnBtnTopClick";
    // Traced through: button 1 at the bottom of the main menu posts PLAYER_MAINMENU_SETUP, which
    // BindScreens ties to VsetupView. A row that leaves out m_lock keeps the default lock.
    features.Add({.m_place = {kMainMenu, bottom, 1}, .m_openType = PLAYER_MAINMENU_SETUP});
    // The row keeps the button's place in the table while the lock keeps the way shut. To open it,
    // replace the lock; the screen is already bound.
    features.Add({.m_place = {kMainMenu, bottom, 2}, .m_lock = NeverOpen{}, .m_openType = FRIEND_MAINVIEW_OPEN});
    features.Add({.m_place = {kMainMenu, bottom, 3}, .m_openType = MALL_MALL_OPEN});
    // Buttons 4, 5 and 7 carry locks that the campaign's rows reuse, so the same condition governs
    // a feature from either screen.
    features.Add({.m_place = {kMainMenu, bottom, 4}, .m_lock = lineup, .m_openType = LINEUP_MAINVIEW_OPEN});
    features.Add({.m_place = {kMainMenu, bottom, 5}, .m_lock = rangers, .m_openType = RANGER_LISTVIEW_OPEN});
    features.Add({.m_place = {kMainMenu, bottom, 6}, .m_openType = BACKPACK_OPEN});
    features.Add({.m_place = {kMainMenu, bottom, 7}, .m_lock = smithy, .m_openType = SMITHY_MAIN_OPEN});
    features.Add({.m_place = {kMainMenu, top, 1}, .m_openType = ACHIEVEMENT_OPEN});
    features.Add({.m_place = {kMainMenu, top, 2}, .m_openType = ACTIVITY_MAINVIEW_OPEN});
    features.Add({.m_place = {kMainMenu, top, 3}, .m_openType = MAIL_MAIN_OPEN});
    // This handler has no button number, so the place is given by screen and handler name alone.
    features.Add({.m_place = {kMainMenu, "OnBattle", std::nullopt}, .m_openType = VCHAPTER_OPEN_WORLDMAP});

    // By the tag of the building's sprite.
    features.Add({.m_place = {kTown, "", 1}, .m_lock = recruitment, .m_openType = DRAWRANGER_MAINVIEW_OPEN});
    // The same lock is given to the building's dot, m_wakedot, at the end of this function.
    features.Add({.m_place = {kTown, "", 2}, .m_lock = activityPoints, .m_openType = VIEW_VACTIVITYPOINTSMAIN});
    // The lock is written in place because no other row needs it. m_prepare adds a step of the
    // arena's own to the opening, which the plain rows do without.
    features.Add({.m_place = {kTown, "", 3},
                  .m_lock = GuideLock{MGR_TAG::ARENA},
                  .m_openType = ARENA_MAINVIEW_OPEN,
                  .m_prepare = arena::AskForOpponents});
    // Posts the same notification as the main menu's battle button. The level lock and the
    // m_prepare step are what set this way into the campaign apart.
    features.Add({.m_place = {kTown, "", 4},
                  .m_lock = LevelLock{mainmenu::VMainNode::ACTIVITY_CITY_LEVEL},
                  .m_openType = VCHAPTER_OPEN_WORLDMAP,
                  .m_prepare = chapter::FirstActivityCity});
    // This building and the next are shut by their locks, although both screens are bound in
    // BindScreens.
    features.Add({.m_place = {kTown, "", 5}, .m_lock = NeverOpen{}, .m_openType = TREASURE_OPEN});
    features.Add({.m_place = {kTown, "", 6}, .m_lock = NeverOpen{}, .m_openType = EXPEDITION_OPEN});

    // Back to the city on show, with the parameters that the campaign screen was opened with.
    for (const auto& [tag, lock, openType] : {std::tuple<int, EntryLock, NOTIFY_TAG>{3, {}, MALL_MALL_OPEN},
                                              {4, lineup, LINEUP_MAINVIEW_OPEN},
                                              {5, rangers, RANGER_LISTVIEW_OPEN}}) {
        // Runs three times, for the mall with a default lock, the lineup and the rangers. The
        // numbers 3, 4 and 5 mean the same features as at the bottom of the main menu, so a
        // renumbering has to cover both screens. Another row in the list above can be a bare
        // brace, because the first one spells out the tuple type.
        features.Add({.m_place = {kCampaign, bottom, tag},
                      .m_lock = lock,
                      .m_returnTo = VCHAPTER_OPEN_WORLDMAP,
                      .m_openType = openType});
    }
    // The smithy goes back to the main menu from wherever it was opened.
    features.Add({.m_place = {kCampaign, bottom, 7}, .m_lock = smithy, .m_openType = SMITHY_MAIN_OPEN});

    // The folding menu's dots; the fold's own takes the ranger list as the row before it left it.
    for (std::string_view screen : {kMainMenu, kCampaign}) {
        // Two screens with three dots each make six rows. Both screens must therefore have outlets
        // under these same names.
        features.Add(RedDot{.m_owner = screen, .m_outlet = "m_lineup", .m_shows = model::LineupHasRoom});
        features.Add(RedDot{.m_owner = screen, .m_outlet = "m_ranger", .m_shows = model::RangersHaveNews});
        // Has to stay after the m_ranger row, since the fold's answer depends on what that row has
        // just done. Putting it first would let it work from an older state.
        features.Add(RedDot{.m_owner = screen, .m_outlet = "m_expdot", .m_shows = FoldingMenu::HasNews});
    }
    // Takes the very lock of building 1, so a new condition for the building also covers its dot.
    features.Add(
        RedDot{.m_owner = kTown, .m_outlet = "m_drawranger", .m_lock = recruitment, .m_shows = model::FreeDrawDue});
    // The manager is looked up each time the dot is asked, not when the table is filled, so the
    // row holds no reference to it. MAIL_MAIN_REDDOT is no private signal of the mail: the reward
    // dot and the town's m_wakedot list it too, so posting it concerns three dots.
    features.Add(RedDot{.m_owner = kMainMenu,
                        .m_outlet = "m_maildot",
                        .m_shows = [] { return model::FindModel<model::MailManager>().HasUnclaimedMail(); },
                        .m_signals = {MAIL_MAIN_REDDOT, MAIL_MAIN_REFRESH}});
    // Unlike the mail dot, this row names no signals of its own.
    features.Add(RedDot{.m_owner = kMainMenu, .m_outlet = "m_friend", .m_shows = [] {
                            return model::FindModel<model::FriendManager>().HasApplications();
                        }});

    // The activities count the activities that wait, the rewards the finished nodes, the activity points a due wave.
    features.Add(RedDot{.m_owner = kMainMenu, .m_outlet = "m_activity", .m_shows = model::ActivitiesWait});
    // Besides the shared red dot signal it lists ACHIEVEMENT_RECEIVE, because receiving a reward
    // can change whether others still wait.
    features.Add(RedDot{.m_owner = kMainMenu,
                        .m_outlet = "m_rewardimg",
                        .m_shows = model::RewardsWait,
                        .m_signals = {MAIL_MAIN_REDDOT, ACHIEVEMENT_RECEIVE}});
    // Building 2 and this dot share one level lock, so the level is set in a single place for
    // both.
    features.Add(RedDot{.m_owner = kTown,
                        .m_outlet = "m_wakedot",
                        .m_lock = activityPoints,
                        .m_shows = model::InvasionDue,
                        .m_signals = {MAIL_MAIN_REDDOT, ACTIVITY_STATUS_UPDATE}});
}

}  // namespace app
