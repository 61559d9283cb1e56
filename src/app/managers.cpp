/*
 * Constructs the model's managers one after another and hands each to the registry, where other
 * code looks them up by type or by tag. The sequence of calls is the dependency order of the
 * constructors, so a row's position matters as much as its presence.
 */
#include "app/tables.h"
#include "model/buff/buff_manager.h"
#include "model/chapter/chapter_manager.h"
#include "model/combat/combat_manager.h"
#include "model/connect/connect_manager.h"
#include "model/connect/login_manager.h"
#include "model/core/config_manager.h"
#include "model/currency/currency_manager.h"
#include "model/currency/energy_manager.h"
#include "model/gift/gift_manager.h"
#include "model/guide/guide_manager.h"
#include "model/item/equipment_manager.h"
#include "model/item/item_ctrl_manager.h"
#include "model/item/item_manager.h"
#include "model/item/treasure_manager.h"
#include "model/kungfu/kungfu_manager.h"
#include "model/lineup/lineup_manager.h"
#include "model/player/player_manager.h"
#include "model/player/player_param_manager.h"
#include "model/playerctrl/player_ctrl_manager.h"
#include "model/ranger/ranger_manager.h"
#include "model/scenario/scenario_manager.h"
#include "model/setup/setup_manager.h"
#include "model/talk/talk_manager.h"
#include "model/upgrade/upgrade_manager.h"
#include "model/vip/vip_manager.h"

namespace app {
namespace {

// The manager is fully constructed before UpdateModel receives it, so it is not yet in the
// registry while its own constructor runs. The unique_ptr passes ownership to the registry.
template <typename Manager>
void Create(model::Registry& registry) {
    registry.UpdateModel(std::make_unique<Manager>());
}

}  // namespace

// A constructor may read the managers above it, and none below.
void CreateManagers(model::Registry& registry) {
    using namespace model;
    // First, so that the constructor of each later manager may read the configuration.
    Create<ConfigManager>(registry);
    // The application's background and foreground hooks find this one by its CONNECT tag.
    Create<ConnectManager>(registry);
    Create<LoginManager>(registry);
    Create<PlayerManager>(registry);
    Create<PlayerParamManager>(registry);
    Create<CombatManager>(registry);
    Create<ChapterManager>(registry);
    Create<ScenarioManager>(registry);
    Create<RangerManager>(registry);
    Create<LineupManager>(registry);
    Create<ItemManager>(registry);
    // After ItemManager: this constructor may read the items, but the item manager's must not read
    // the equipment.
    Create<EquipmentManager>(registry);
    Create<ItemCtrlManager>(registry);
    Create<TreasureManager>(registry);
    Create<CurrencyManager>(registry);
    Create<KungfuManager>(registry);
    // Start-up registers the tutorial's steps with this manager right after InitModel, so it has
    // to be in the list.
    Create<GuideManager>(registry);
    Create<UpgradeManager>(registry);
    Create<VipManager>(registry);
    Create<TalkManager>(registry);
    Create<SetupManager>(registry);
    Create<PlayerCtrlManager>(registry);
    Create<EnergyManager>(registry);
    Create<GiftManager>(registry);
    Create<BuffManager>(registry);
}

}  // namespace app
