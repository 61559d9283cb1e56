// The manager and screen tables: what start-up creates and binds, in the order of the tables, which grow as features
// land.
#include "app/console.h"
#include "harness/game.h"
#include "model/combat/combat_manager.h"
#include "model/connect/login_manager.h"
#include "model/upgrade/upgrade_manager.h"
#include "view/core/view.h"

namespace app {
namespace {

using common::MGR_TAG;
using common::NOTIFY_TAG;

// In creation order.
constexpr MGR_TAG MANAGERS[] = {
    MGR_TAG::CONFIG,         MGR_TAG::CONNECT,  MGR_TAG::ACCOUNT,    MGR_TAG::PLAYER,      MGR_TAG::PLAYERPARAM,
    MGR_TAG::CAMERA,         MGR_TAG::CHAPTER,  MGR_TAG::SCENARIO,   MGR_TAG::SEEKTALENTS, MGR_TAG::FRIEND,
    MGR_TAG::RANGER,         MGR_TAG::LINEUP,   MGR_TAG::ITEM,       MGR_TAG::EQUIPMENT,   MGR_TAG::ITEMCTRL,
    MGR_TAG::TREASURE,       MGR_TAG::CURRENCY, MGR_TAG::KUNGFU,     MGR_TAG::SHOP,        MGR_TAG::GUIDE,
    MGR_TAG::CAPTIVE,        MGR_TAG::PRACTICE, MGR_TAG::VIP,        MGR_TAG::TALK,        MGR_TAG::ACTIVITY,
    MGR_TAG::ARENA,          MGR_TAG::SETUP,    MGR_TAG::DRAWRANGER, MGR_TAG::ACHIEVEMENT, MGR_TAG::PLAYERCTRL,
    MGR_TAG::ENERGY,         MGR_TAG::MAIL,     MGR_TAG::MALL,       MGR_TAG::GIFT,        MGR_TAG::EXPEDITION,
    MGR_TAG::ACTIVITYPOINTS, MGR_TAG::BUFF,
};

// In binding order.
constexpr std::pair<std::string_view, NOTIFY_TAG> SCREENS[] = {
    {"VLogin", NOTIFY_TAG::ACCOUNT_VLOGIN_OPEN},
    {"VMainMenu", NOTIFY_TAG::PLAYER_MAINMENU_OPEN},
    {"VCombat", NOTIFY_TAG::VCOMBAT_OPEN},
    {"VCombatResult", NOTIFY_TAG::VCOMBATRESULT_OPEN},
    {"VChapter", NOTIFY_TAG::VCHAPTER_OPEN_WORLDMAP},
    {"VScenario", NOTIFY_TAG::SCENARIO_OPEN},
    {"VWorldMap", NOTIFY_TAG::SEEKTALENTS_WORLDMAP_OPEN},
    {"VFrdMainView", NOTIFY_TAG::FRIEND_MAINVIEW_OPEN},
    {"VRangerList", NOTIFY_TAG::RANGER_LISTVIEW_OPEN},
    {"VDetailInfo", NOTIFY_TAG::VIEWRANGER_DETAILINFO_OPEN},
    {"VLineupMain", NOTIFY_TAG::LINEUP_MAINVIEW_OPEN},
    {"VLoginMainView", NOTIFY_TAG::LOGIN_LOGINVIEW_OPEN},
    {"VSmithyMain", NOTIFY_TAG::SMITHY_MAIN_OPEN},
    {"VSmithyHandle", NOTIFY_TAG::SMITHY_HANDLE_OPEN},
    {"VSmithySelectView", NOTIFY_TAG::SMITHY_SELECT_VIEW},
    {"VTaixueMainView", NOTIFY_TAG::KUNGFU_MAIN_OPEN},
    {"VrealizationMain", NOTIFY_TAG::KUNGFU_VREALIZATION_OPEN},
    {"VupgradeView", NOTIFY_TAG::PRACTICE_PRACTICE_UPGRADE},
    {"VWakeView", NOTIFY_TAG::PRACTICE_PRACTICE_WAKE},
    {"VsetupMain", NOTIFY_TAG::PLAYER_MAINMENU_SETUP},
    {"VActivityMain", NOTIFY_TAG::ACTIVITY_MAINVIEW_OPEN},
    {"VArenaMain", NOTIFY_TAG::ARENA_MAINVIEW_OPEN},
    {"VArenaReward", NOTIFY_TAG::ARENA_REWARD_OPEN},
    {"VArenaCameraMain", NOTIFY_TAG::ARENA_CAMERA_OPEN},
    {"VrewardMain", NOTIFY_TAG::ACHIEVEMENT_OPEN},
    {"VDrawRanger", NOTIFY_TAG::DRAWRANGER_MAINVIEW_OPEN},
    {"VMailMain", NOTIFY_TAG::MAIL_MAIN_OPEN},
    {"VMallMain", NOTIFY_TAG::MALL_MALL_OPEN},
    {"VBackpackmain", NOTIFY_TAG::BACKPACK_OPEN},
    {"VTreasureMain", NOTIFY_TAG::TREASURE_OPEN},
    {"VGrownMain", NOTIFY_TAG::VGROWNMAIN_OPEN},
    {"VRecastingMain", NOTIFY_TAG::VRECASTINGMAIN_OPEN},
    {"VTreasureSelect", NOTIFY_TAG::VRECASTINGMAINSELECT_OPEN},
    {"VExpeditionMain", NOTIFY_TAG::EXPEDITION_OPEN},
    {"VLineupMain", NOTIFY_TAG::EXPEDITION_LINEUP},
    {"VActivityPointsMain", NOTIFY_TAG::VIEW_VACTIVITYPOINTSMAIN},
};

// Gives null for a tag that has no manager; the tests below rely on that to tell which rows of
// MANAGERS are in use.
model::ManagerBase* Find(MGR_TAG tag) {
    return model::Registry::Instance().FindModel(tag);
}

// Compares two lists: the tags printed during start-up, in the order of printing, and the tags of
// MANAGERS that have a manager, in the order of the table. A row without a manager is missing from
// both and does no harm, while two managers created in swapped order, or one created twice, make
// the lists differ.
TEST(Tables, ManagersAreCreatedInTheTableOrderEachUnderItsOwnTag) {
    test::Console console;
    const drive::HeadlessGame game({});
    // The registry names each manager's tag as it is created.
    std::vector<std::string> created;
    const std::vector<std::string> lines = console.Lines();
    // Only the lines between the two markers count, so a tag's text printed before or after the
    // managers are created is not taken for a creation. Without the first marker the list stays
    // empty and the comparison fails.
    for (auto line = std::ranges::find(lines, "notify dispatch initialization"); line != lines.end(); ++line) {
        if (line->starts_with("set scene scale:")) break;
        // Other lines are printed in between as well; a line counts only if it equals the text of
        // a tag in MANAGERS.
        if (std::ranges::any_of(MANAGERS, [&](MGR_TAG tag) { return common::TagText(tag) == *line; })) {
            created.push_back(*line);
        }
    }
    std::vector<std::string> registered;
    for (const MGR_TAG tag : MANAGERS) {
        if (const model::ManagerBase* manager = Find(tag)) {
            // The tag that a manager carries must be the one it is registered under, as nothing in
            // the lookup by tag shows a difference.
            EXPECT_EQ(manager->m_nTag, tag) << common::TagText(tag);
            registered.push_back(common::TagText(tag));
        }
    }
    EXPECT_EQ(created, registered);
    // Two empty lists would be equal too, so this floor keeps the comparison above from passing on
    // nothing. It is below the 37 rows of MANAGERS because rows may still lack a manager.
    EXPECT_GE(registered.size(), 25U);

    // For these tags the class does not follow from the name: the combat manager sits under
    // CAMERA, for one. The cast gives null both for a missing manager and for one of another
    // class, so each line checks both.
    EXPECT_TRUE(dynamic_cast<model::CombatManager*>(Find(MGR_TAG::CAMERA)));
    EXPECT_TRUE(dynamic_cast<model::UpgradeManager*>(Find(MGR_TAG::PRACTICE)));
    EXPECT_TRUE(dynamic_cast<model::LoginManager*>(Find(MGR_TAG::ACCOUNT)));
    // These tags exist but must stay without a manager. COMBAT is among them because its manager
    // is found under CAMERA.
    for (const MGR_TAG none : {MGR_TAG::COMBAT, MGR_TAG::INVADE, MGR_TAG::SIGN, MGR_TAG::CHAT, MGR_TAG::NOTICE,
                               MGR_TAG::SYSEVENT, MGR_TAG::POTION, MGR_TAG::FIRSTSERVED, MGR_TAG::RES}) {
        EXPECT_EQ(Find(none), nullptr) << common::TagText(none);
    }
}

// Walks the bindings and SCREENS side by side. Rows of SCREENS that are not bound are skipped, but
// a binding that is unknown or out of order fails.
TEST(Tables, ScreensAreBoundInTheTableOrderOnePerOpenTag) {
    const drive::HeadlessGame game({});
    const auto* row = std::begin(SCREENS);
    std::set<NOTIFY_TAG> tags;
    for (const view::ViewManager::Binding& binding : view::Views().Bindings()) {
        const std::pair<std::string_view, NOTIFY_TAG> bound{binding.m_class->m_name, binding.m_openType};
        // The search goes on from the last match, never from the top: once VChapter is matched, a
        // later VCombat lies behind it and is not found. Name and tag are compared together, which
        // keeps the two VLineupMain rows apart.
        row = std::find(row, std::end(SCREENS), bound);
        ASSERT_NE(row, std::end(SCREENS)) << bound.first << " is not in the table, or not in its place";
        // The search does not step past its match, so the same binding made twice would find its
        // row again; the set of tags catches that. A class may be bound twice, a tag may not.
        EXPECT_TRUE(tags.insert(bound.second).second) << bound.first;
    }
}

TEST(Tables, TheResultCodesThatTheClientRaisesItselfHaveTexts) {
    const drive::HeadlessGame game({});
    for (const int32_t code : {0x100007, 0x1E000D}) {
        // A description that starts with 0x is taken for the bare code, shown for want of a text.
        // The failure message prints in hex, so that it reads 100007 and not 1048583.
        EXPECT_FALSE(common::GetErrDesc(code).starts_with("0x")) << std::hex << code;
    }
}

}  // namespace
}  // namespace app
