// tripod-gallery: a picture of every screen and popup of the game, each played to from a fresh start, and of each
// overlay of the tutorial on its road, written to a folder.
#include <fmt/format.h>

#include <chrono>
#include <iostream>
#include <set>
#include <sstream>

#include "drive/game/commands.h"
#include "gallery/guide_road.h"
#include "model/chapter/chapter_manager.h"
#include "model/core/message_delegate.h"
#include "model/core/registry.h"
#include "model/item/equipment_manager.h"
#include "model/item/item_manager.h"
#include "model/player/player_manager.h"
#include "model/playerctrl/player_ctrl_manager.h"
#include "model/ranger/ranger_manager.h"
#include "model/shop/shop_manager.h"
#include "rules/chapter/chapter_keys.h"
#include "server/core/world.h"
#include "server/features/friends.h"
#include "server/features/items.h"
#include "server/features/roster.h"
#include "server/stand_in.h"
#include "view/arena/older_panels.h"
#include "view/captive/arrest_view.h"
#include "view/captive/captive_linfo.h"
#include "view/chapter/map_scroll.h"
#include "view/chapter/star_change_popup.h"
#include "view/chapter/world_map.h"
#include "view/common/dialogs.h"
#include "view/core/view.h"
#include "view/core/view_manager.h"
#include "view/drawranger/compose_pages.h"
#include "view/drawranger/draw_result.h"
#include "view/expedition/simple_info.h"
#include "view/guide/guide_step.h"
#include "view/practice/practice_view.h"
#include "view/raids/challenge_main.h"
#include "view/raids/firstkill_main.h"
#include "view/seektalents/world_map.h"
#include "view/smithy/equip_candidates.h"
#include "view/smithy/sell_node.h"
#include "view/smithy/sell_stuff.h"
#include "view/taixue/kungfu_detailed.h"
#include "view/taixue/pop_book.h"
#include "view/taixue/prototypes.h"
#include "view/taixue/shop_pages.h"

namespace {

using server::Profile;

// What a picture is of: a profile, the commands that lead there and, for a popup that no tap opens, the call that does.
struct Picture {
    // Take writes the picture to this name with ".png" added, and main puts the name before a
    // failure's message. Two pictures with one name would go to the same file, the later over the
    // earlier.
    std::string m_name;
    // Take copies it into the options before it makes the game, so the commands and m_open already
    // find that player's state.
    Profile m_profile;
    // One command to a line, run from the start of a fresh game. It therefore has to begin at the
    // login screen, whatever the picture before it did.
    std::string m_commands;
    // May be empty. Take calls it after the last command has run, and steps the game 45 frames
    // more before the shot, so a popup opened here need not wait for its own slide.
    std::function<void(drive::HeadlessGame&)> m_open;
    // The guides done beforehand, when not all.
    std::optional<server::TestProfile> m_test;
};

// The ways to the places where most pictures are taken.
// The first login of a day lands on the sign-in, with the town behind it.
const std::string kActivities = "login\nwait VActivityMain\n";
// These strings are built from one another while the program starts, in the order in which they
// stand here. A string has to stay below the ones that it adds to, or it would read one that has
// not been made yet.
const std::string kTown = kActivities + "tap m_btnBarReturn\nwait VMainMenu\n";
const std::string kMenu = kTown + "tap OnExpansion\nstep 30\n";
const std::string kSetup = kMenu + "tap OnBtnBottomClick:1\nstep 40\n";
// Waits for the drawer's button and not for a screen's name, because that button is what the
// drawer pictures tap next.
const std::string kLineup = kMenu + "tap OnBtnBottomClick:4\nwait m_btnOpenList\nstep 5\n";
const std::string kArena = kTown + "tap m_building3\nwait VArenaMain\nstep 60\n";
// The number after "open" is the integer of a NOTIFY_TAG, just as ScreensNotShown writes it from a
// binding. If the values of that enum change, the numbers in these strings have to change with
// them.
const std::string kExpedition = kTown + "open 15616\nwait VExpeditionMain\nstep 40\n";
const std::string kRangers = kMenu + "tap OnBtnBottomClick:5\nwait VRangerList\n";
const std::string kZhaoYun = kRangers + "tap m_btnMain:3\nstep 10\n";
// The drag keeps to one height, 530, and goes 200 to the left, from 800 to 600. The 30 frames
// after it give the page time to settle before a picture taps something on it.
const std::string kSkills = kZhaoYun + "drag 800 530 600 530\nstep 30\n";
// Two drags of 875 to the left, from 900 to 25, bring the later rangers of the list into reach
// before number 13 is tapped. The steps come between the drags and the tap, so that the tap does
// not meet a list that still moves.
const std::string kMaChao = kRangers + "drag 900 90 25 90\ndrag 900 90 25 90\nstep 30\ntap m_btnMain:13\nstep 10\n";
const std::string kBackpack = kMenu + "tap OnBtnBottomClick:6\nwait VBackpackmain\nstep 40\n";
const std::string kBox = kBackpack + "tap OnClick:3\nstep 10\n";
const std::string kMap = kTown + "tap OnBattle\nwait VChapter\nwait OnCombat\nstep 30\n";
// Ends with a wait for m_touchLayer, since the pictures built on it go straight on to tap the
// controls of that city's map.
const std::string kLuoyang = kMap + "tap m_btnSelect\nstep 20\ntap m_enterMenuItem:5\nwait m_touchLayer\n";
// Stops as soon as the battle's screen is up. How far the battle then runs is up to the picture:
// 240 frames for battle-new, until VCombatResult for battle-won.
const std::string kBattle = kMap + "tap OnCombat\nwait VCombat\n";
// Unlike the other roads this one does not start with a login: it leads from the login screen to
// the account form, so it must not be put behind kActivities or kTown.
const std::string kAccount = "wait OnSwitchAccount\ntap OnSwitchAccount\nwait OnLogin\n";
const std::string kSmithy = kMenu + "tap OnBtnBottomClick:7\nwait VSmithyMain\nstep 10\n";
const std::string kFan = kSmithy + "tap m_handleMenu:1\nwait VSmithyHandle\nstep 10\n";
const std::string kTreasures = kTown + "open 15361\nwait VTreasureMain\nstep 40\n";
const std::string kMailbox = kTown + "open 12289\nwait VMailMain\nstep 30\n";
const std::string kMall = kMenu + "tap OnBtnBottomClick:3\nwait VMallMain\nstep 60\n";

// The strengthen and refine screen on the veteran's piece of that template, raised to that star first.
std::function<void(drive::HeadlessGame&)> OpenSmithy(int32_t tmplId, int tab, int32_t stars) {
    // The function returned here runs much later, in Take, when the arguments of OpenSmithy are
    // long gone, so it holds copies of them.
    return [=](drive::HeadlessGame& game) {
        // Looks the piece up in the model anew at each call and gives the first one of that
        // template. It is called twice, before and after the star is changed.
        const auto find = [tmplId] {
            for (const rules::EquipmentPtr& piece : model::FindModel<model::EquipmentManager>().GetEquipmentList())
                if (piece->m_nTmplID == tmplId) return piece;
            // Throwing ends this one picture: takeAll in main reports it under the picture's name
            // and goes on with the next.
            throw drive::Failure("the veteran has no such piece");
        };
        const int64_t id = find()->m_nID;
        game.GetStandIn().EditPlayers([&](server::Player& player) {
            player.Get<server::Items>().Change(id, [&](server::OwnedItem& item) { item.m_grade = stars; });
        });
        // Gives the changed item a few frames to reach the model. Opened at once, the screen could
        // still show the old star.
        game.Step(3);
        // Asks for the piece again and does not reuse the first one, so that the screen gets
        // whatever the list holds after the change.
        game.Open(common::NOTIFY_TAG::SMITHY_HANDLE_OPEN, {tab, find()});
    };
}

// The picker of the two swords that a refine of the third tier may take.
void OpenPicker(drive::HeadlessGame& game) {
    using Filter = model::EquipmentManager::FILTER_TYPE;
    // The table is keyed by template. The key 4011 under which the pieces are put has to be the
    // one that is handed to the screen below, or the picker would look under a key with no pieces.
    const auto table = std::make_shared<view::smithy::EquipCandidateTable>();
    // Takes the pieces of that template from the list and leaves out entries whose id is 0, which
    // are no pieces that could be picked.
    for (const rules::EquipmentPtr& piece :
         model::FindModel<model::EquipmentManager>().GetEquipmentList(Filter::TMPLID, true, 4011))
        if (piece->m_nID != 0) (*table)[4011].m_pieces.push_back(piece);
    view::AddReturnView(common::NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
    // The callback does nothing, since the picture is taken with the picker open and no choice is
    // made.
    game.Open(common::NOTIFY_TAG::SMITHY_SELECT_VIEW, {table, 4011, [] {}});
}

// The friends screen, with two friends, an application of a third player and others to be found by a search.
std::function<void(drive::HeadlessGame&)> OpenFriends(std::string taps) {
    // The taps are moved into the returned function, which outlives this call. They are names of
    // controls with spaces between them, tapped in that order.
    return [taps = std::move(taps)](drive::HeadlessGame& game) {
        game.GetStandIn().EditPlayers([](server::Player& player) {
            auto& roster = player.GetWorld().Shared<server::Roster>();
            auto& book = player.GetWorld().Shared<server::FriendBook>();
            // Id, name, level and head, in the order in which the loop below takes them apart.
            // Swapping the last two numbers would still compile.
            const std::tuple<int64_t, const char*, int32_t, int32_t> others[] = {
                {20002, "关云长", 28, 2}, {20003, "张翼德", 27, 3}, {20004, "赵子龙", 25, 1}, {20005, "马孟起", 22, 8}};
            // The roster comes first: it gives the four ids a name, a level and a head before the
            // friend book speaks of them.
            for (const auto& [id, name, level, head] : others)
                roster.Update({.m_id = id, .m_name = name, .m_level = level, .m_headId = head});
            // 20002 and 20003 become friends and 20004 applies to the player, the applicant's id
            // first. 20005 is put in the roster and in no relation, so there is somebody left for
            // a search to find.
            book.Befriend(player.Id(), 20002);
            book.Befriend(player.Id(), 20003);
            book.Apply(20004, player.Id());
            // Has to come after the changes to the book, as it is what passes the new state on to
            // the player. The ten frames after the edit give it time to arrive.
            player.Get<server::Friends>().Sync();
        });
        game.Step(10);
        game.Open(common::NOTIFY_TAG::FRIEND_MAINVIEW_OPEN);
        game.Step(30);
        std::istringstream controls(taps);
        // Reads one control at a time, split at white space: "OnClickTab:3 OnRefresh" is two taps,
        // with 30 frames after each so that the new tab is there before its button is tapped. A
        // control's name can therefore hold no space.
        for (std::string control; controls >> control;) {
            game.Tap(control);
            game.Step(30);
        }
    };
}

const std::string kRecruit = kTown + "tap m_building1\nwait VDrawRanger\nstep 30\n";
// The 3 after the tag goes along with the opening. The pictures academy-levels and academy-wake
// open the same tag with 1 and 2.
const std::string kAcademy = kTown + "open 4864 3\nwait VTaixueMainView\nstep 20\n";
const std::string kRealization = kAcademy + "tap OnCheck\nwait VrealizationMain\nstep 30\n";

// The veteran's ranger of that hero.
int64_t RangerOfHero(int32_t hero) {
    // Goes by the hero's number in the template, not by the ranger's own id, which is the key of
    // the map and the value returned. The pictures can so name a hero without knowing what ids the
    // profile gave out.
    for (const auto& [id, ranger] : model::FindModel<model::RangerManager>().m_tRangerMap)
        if (ranger->m_tTmpl->m_nSortID == hero) return id;
    // Means that the player has no ranger of that hero.
    return 0;
}

// A growth screen of one ranger, and then the taps on it.
std::function<void(drive::HeadlessGame&)> OpenOn(common::NOTIFY_TAG tag, int32_t hero, std::string taps = {}) {
    // The ranger is looked up when the returned function runs and not when OpenOn is called.
    // Pictures() calls OpenOn while it fills its table, before the game of that picture has been
    // made.
    return [tag, hero, taps = std::move(taps)](drive::HeadlessGame& game) {
        game.Open(tag, {RangerOfHero(hero)});
        game.Step(40);
        std::istringstream controls(taps);
        // Works like the loop in OpenFriends but leaves 60 frames after a tap. "m_add m_upgrade"
        // adds a pill, lets a second go by and then presses the button that uses it.
        for (std::string control; controls >> control;) {
            game.Tap(control);
            game.Step(60);
        }
    };
}

std::function<void(drive::HeadlessGame&)> ShowDraw(std::vector<message::DrawResult> results, bool hasNext = false) {
    return [results = std::move(results), hasNext](drive::HeadlessGame& game) {
        // With hasNext the screen gets a callback, though one that does nothing, and otherwise a
        // null one. It can so tell whether there is a further draw to offer, as in recruit-reveal.
        view::CurLayer().Add<view::drawranger::VDrawRangerResult>(
            results, 1, 3, hasNext ? std::function<void()>([] {}) : nullptr, 140);
        // Ten cards come in one after another, the last of them whole 1.2 s after the first.
        game.Step(45);
    };
}

// The training model is one that the game never makes.
std::function<void(drive::HeadlessGame&)> ShowTraining(bool isMain) {
    return [isMain](drive::HeadlessGame& game) {
        // Static, because the screens are made from a reference to it and Take still steps and
        // pictures them after this function has returned. A local model would be gone by then.
        static std::unique_ptr<model::PracticeManager> practice;
        // Made anew for each training picture, so that nothing chosen in the one before is carried
        // over.
        practice = std::make_unique<model::PracticeManager>();
        // Enters the player's rangers with nothing but their ids, which is enough for them to
        // stand as candidates. The other fields keep their defaults.
        for (const auto& [id, ranger] : model::FindModel<model::RangerManager>().m_tRangerMap)
            practice->m_tRangerMap[id] = {.m_nID = id};
        const int64_t trained = RangerOfHero(1);
        // The smaller view is simply added to the current layer. The main screen below takes its
        // values from the notification that opens it, so it has to be made while that notification
        // is being heard.
        if (!isMain) {
            view::CurLayer().Add<view::practice::VPracticeView>(*practice, 0, trained);
            return;
        }
        // Keeps the screen's object after the callback ends: the layer is given the node that
        // create() returns, not the shared pointer itself.
        static std::shared_ptr<view::practice::VPracticeMain> screen;
        static common::Listener listener;
        // The listener is static and may still be bound from an earlier run of this function.
        // Without this, one notification could make the screen twice.
        listener.StopListening();
        // Has to be in place before the tag is opened below, because nothing else makes a screen
        // for it. The function captures nothing and reaches the model and the screen through their
        // static storage.
        listener.Listen(common::NOTIFY_TAG::PRACTICE_PRACTICE_MAINOPEN, [] {
            screen = std::make_shared<view::practice::VPracticeMain>(*practice);
            view::CurLayer().AddChild(screen->create());
        });
        game.Open(common::NOTIFY_TAG::PRACTICE_PRACTICE_MAINOPEN, {0, trained, 1});
        game.Step(10);
        // The screen lies on the town, whose controls hear touches first: pick two candidates as their taps would.
        std::vector<view::practice::VPracticeSelectNode*> cells;
        // Gathers the cells first and runs their callbacks afterwards, so the tree is not changed
        // while it is being walked.
        view::CurScene().Visit([&](view::Node& node) {
            if (auto* cell = dynamic_cast<view::practice::VPracticeSelectNode*>(&node)) cells.push_back(cell);
        });
        // Picks two cells at most. With a single candidate it picks that one, and with none the
        // loop does not run.
        for (size_t index = 0; index < std::min<size_t>(2, cells.size()); ++index) {
            cells[index]->RunCallback("SelectNode");
            game.Step(2);
        }
    };
}

// A run of the earlier arena under way, an officer between two ranks.
template <typename Panel>
void LayOlderPanel(drive::HeadlessGame& game) {
    // The state is made up by hand and shared with the panel, so it has to be complete before the
    // panel is added below. The three older-arena pictures differ just in the type of Panel.
    auto state = std::make_shared<view::arena::older::OlderArenaState>();
    state->challengeing = true;
    state->accumulatefame = 120;
    state->fame = 950;
    // Gives the places 1 to 4 the values 10, 20, 30 and 40.
    for (int32_t index = 1; index <= 4; ++index) state->m_tEnemyMap[index] = 10 * index;
    state->enemies[2].challengestate = view::arena::older::ENEMY_CHALLENGE_TYPE::AVENGE;
    // Officer 1 has just a name, an effect and one item. Officer 2 has a price too, and the fame
    // of 950 set above is more than the 800 that it needs.
    state->m_tOfficerMap[1] = {.name = "伍长", .effectdesc = {"竞技攻击+1%"}, .itemlist = {{1001, 2}}};
    state->m_tOfficerMap[2] = {.name = "校尉",
                               .quality = 3,
                               .effectdesc = {"竞技攻击+2%", "竞技防御+1%"},
                               .itemlist = {{1001, 3}, {1101, 1}, {1201, 2}},
                               .needfame = 800,
                               .needcoin = 35000};
    const auto panel = view::CurLayer().Add<Panel>(state);
    // Centres the panel on a screen 960 wide, whatever its own width: one of 600 would start at
    // (960 - 600) / 2 = 180. The width is known only once the panel has been made, so the place is
    // set after Add.
    panel->SetPosition({(960 - panel->ContentSize().width) / 2, 40});
    game.Step(30);
}

// Only describes the pictures: no game exists while the table is built. Whatever needs the model
// or the layers must stand inside an m_open function, which Take calls once its game has run the
// commands.
std::vector<Picture> Pictures() {
    using common::NOTIFY_TAG;
    using enum server::Profile;
    // The entries fill the fields of Picture by position: name, profile, commands, then the call
    // and the guides where there are any. They are taken in this order, each from a fresh game, so
    // an entry can be moved or removed without harm to the others.
    std::vector<Picture> pictures = {
        {"login", New, "wait OnStart\nstep 60\n"},
        {"login-waiting", New, "wait OnStart\nstep 60\n", [](drive::HeadlessGame&) { view::VWaiting::StartWaiting(); }},
        {"login-servers", New, "wait OnChangeServer\ntap OnChangeServer\nstep 30\n"},
        {"login-account", New, kAccount + "step 20\n"},
        {"login-register", New, kAccount + "tap OnRegister\nstep 20\n"},
        {"login-wrong-password", Veteran,
         kAccount + "tap m_nodeAccount\ntype 常山赵子龙\ntap m_nodePwd\ntype chang\ntap OnLogin\nstep 10\n"},
        {"login-test", New, "wait OnStart\n",
         [](drive::HeadlessGame& game) { game.Open(NOTIFY_TAG::ACCOUNT_VLOGIN_OPEN); }},
        {"town-new", New, kTown + "step 60\n"},
        {"town-veteran", Veteran, kTown + "step 60\n"},
        {"town-menu", Veteran, kMenu},
        // Nobody else is online: the player's own two lines fill the chat.
        {"town-chat", Veteran,
         kTown + "tap OnShow\nwait m_editTalk\nstep 30\ntap m_editTalk\ntype 诸位主公，演武场见！\ntap OnSend\nstep 30\n"
                 "tap m_editTalk\ntype 下邳一战，缺一员猛将。\ntap OnSend\nstep 30\n"},
        {"energy-confirm", Veteran, kTown + "tap OnBuyToken\nwait OnConfirm\nstep 20\n"},
        {"player", Veteran, kTown + "tap m_btnHead\nstep 30\n"},
        {"player-heads", Veteran, kTown + "tap m_btnHead\nstep 20\ntap OnChangeHead\nstep 30\n"},
        {"player-vip", Veteran, kTown + "tap m_btnHead\nstep 20\ntap OnShowRight\nstep 30\n"},
        {"setup", Veteran, kSetup},
        {"setup-gift-code", Veteran, kSetup + "tap m_Btn5\nstep 30\n"},
        {"lineup-new", New, kLineup + "step 30\n"},
        {"lineup-veteran", Veteran, kLineup + "step 30\n"},
        {"lineup-drawer", Veteran, kLineup + "tap m_btnOpenList\nstep 30\n"},
        {"lineup-drawer-empty", New, kLineup + "tap m_btnOpenList\nstep 30\n"},
        {"arena", Veteran, kArena},
        {"arena-challenge", Veteran, kArena + "tap OnTapEnemy:3\nstep 30\n"},
        {"arena-own-lineup", Veteran, kArena + "tap OnTapSelf\nstep 30\n"},
        {"arena-records", Veteran, kArena + "tap OnOpenCamera\nwait VArenaCameraMain\nstep 30\n"},
        {"arena-rewards", Veteran, kArena + "tap OnOpenReward\nwait VArenaReward\nstep 30\n"},
        {"arena-ranks", Veteran, kArena + "tap OnOpenRank\nstep 30\n"},
        {"expedition", Veteran, kExpedition + "tap OnBtnBottomClick:1\nstep 30\ntap 190 290\nstep 60\n"},
        {"expedition-chest-ahead", Veteran, kExpedition + "tap 360 310\nstep 60\n"},
        {"expedition-rules", Veteran, kExpedition + "tap OnBtnBottomClick:4\nstep 30\n"},
        {"expedition-lineup", Veteran,
         kTown + "open 15617\nwait VLineupMain\nstep 60\ntap m_btnOpenList\nstep 20\nhold 337 397 73 104\nstep 30\n"},
        {"rangers-new", New, kRangers + "step 30\n"},
        {"rangers-veteran", Veteran, kRangers + "step 30\n"},
        // The compose guide's tip on the campaign for a player whose souls are not complete, as after a compose by hand.
        {"guide-8_1-no-souls", New, kMap, [](drive::HeadlessGame&) { view::guide::GuideStep::TriggerStep("8_1"); }},
        // The compose guide's word for a player whose souls are not yet complete: no button to point at.
        {"guide-8_2-no-souls", New, kRangers + "step 30\n",
         [](drive::HeadlessGame&) { view::guide::GuideStep::StartStep("8_2"); }},
        {"ranger-attributes", Veteran, kZhaoYun + "step 20\n"},
        {"ranger-skills", Veteran, kSkills + "step 10\n"},
        {"ranger-skill-popout", Veteran, kSkills + "tap OnLook:1\nstep 30\n"},
        {"ranger-relations", Veteran, kSkills + "tap OnSwitchInfo:1\nstep 30\n"},
        {"ranger-star-up", Veteran, kZhaoYun + "tap m_btnStarUp\nstep 30\n"},
        {"ranger-shards", Veteran, kMaChao + "step 20\n"},
        {"ranger-composed", Veteran, kMaChao + "tap m_austausch\nstep 90\n"},
        {"backpack", Veteran, kBackpack},
        {"backpack-item", Veteran, kBox + "step 20\n"},
        {"backpack-sell", Veteran, kBox + "tap OnSell\nstep 30\n"},
        {"backpack-opened", Veteran, kBox + "tap GoUse\nstep 30\n"},
        {"smithy", Veteran, kSmithy},
        {"smithy-armour", Veteran, kSmithy + "tap OnClickTab:2\nstep 10\n"},
        {"smithy-empty", New, kSmithy},
        {"smithy-strengthen", Veteran, kFan},
        {"smithy-strengthened", Veteran, kFan + "tap m_refineMenu\nstep 40\n"},
        {"smithy-refine-blocked", Veteran, kFan + "tap OnClickTab:2\nstep 10\n"},
        {"smithy-top-star", Veteran, kSmithy, OpenSmithy(4033, 1, 5)},
        {"smithy-top-tier", Veteran, kSmithy, OpenSmithy(4025, 2, 5)},
        {"smithy-refine", Veteran, kSmithy, OpenSmithy(4033, 2, 5)},
        {"smithy-picker", Veteran, kSmithy, OpenPicker},
        {"smithy-sale", Veteran, kSmithy,
         [](drive::HeadlessGame&) {
             // Asks the model for the player's items of template 1201, which is how the popup gets
             // an item that the player really has.
             const auto herbs = model::FindModel<model::ItemManager>().GetItemList(
                 model::ItemManager::FILTER_TYPE::TMPL, true, 1201, false);
             // at() throws when the player has no such item, so the picture is reported as failed.
             // Indexing an empty list with [0] would be undefined.
             view::smithy::VSmithySellStuff::Open(herbs.at(0));
         }},
        {"smithy-sale-card", Veteran, kSmithy,
         [](drive::HeadlessGame&) {
             const auto herbs = model::FindModel<model::ItemManager>().GetItemList(
                 model::ItemManager::FILTER_TYPE::TMPL, true, 1201, false);
             auto card =
                 view::CurLayer().Add<view::smithy::VSmithySellNode>(herbs.at(0), view::smithy::VSmithySellNode::STUFF);
             // The card is laid on the smithy's own screen. The list there is hidden first, or
             // both would be seen together.
             view::CurLayer().Find("m_listNode")->SetVisible(false);
             card->SetPosition(362, 62);
         }},
        {"treasures", Veteran, kTreasures},
        {"treasures-recast", Veteran, kTreasures + "tap OnClickTab:2\nstep 10\n"},
        {"treasure-feeding", Veteran, kTreasures + "tap my_btngrown\nwait VGrownMain\nstep 40\n"},
        {"treasure-feeding-forecast", Veteran,
         kTreasures + "tap my_btngrown\nwait VGrownMain\nstep 40\ntap onAdd\nstep 10\n"},
        {"treasure-recasting", Veteran,
         kTreasures + "tap OnClickTab:2\nstep 10\ntap my_btnrecasting\nwait VRecastingMain\nstep 40\n"},
        {"treasure-recast-waiting", Veteran,
         kTreasures + "tap OnClickTab:2\nstep 10\ntap my_btnrecasting\nwait VRecastingMain\nstep 40\ntap "
                      "OnRecasting\nstep 10\n"},
        {"treasure-info", Veteran, kTreasures + "tap OnDetail\nstep 20\n"},
        {"treasure-info-backpack", Veteran, kBackpack + "tap OnClickTab:2\nstep 10\ntap OnClick:1\nstep 20\n"},
        {"treasure-select", Veteran, kZhaoYun + "tap m_btnTreasure\nwait VTreasureSelect\nstep 40\n"},
        {"mail-new", New, kMailbox},
        {"mail-claimed", New, kMailbox + "tap OnReceiveReward\nstep 30\n"},
        {"mail-empty", New, kMailbox + "tap OnReceiveReward\nstep 240\n"},
        {"mall", Veteran, kMall},
        {"mall-chosen", Veteran, kMall + "tap 379 298\nstep 20\n"},
        {"mall-bought", Veteran, kMall + "tap 379 298\nstep 20\ntap OnBuy\nstep 10\ntap OnConfirm\nstep 20\n"},
        {"mall-market", Veteran, kArena + "tap m_btnExchange\nwait VMallMain\nstep 60\ntap 178 298\nstep 20\n"},
        {"mall-expedition", Veteran, kTown + "open 12545 3\nwait VMallMain\nstep 60\n"},
        {"friends", Veteran, kTown, OpenFriends("")},
        {"friends-applications", Veteran, kTown, OpenFriends("OnClickTab:2")},
        {"friends-search", Veteran, kTown, OpenFriends("OnClickTab:3 OnRefresh")},
        {"map-new", New, kMap},
        {"map-veteran", Veteran, kMap},
        {"map-cities", Veteran, kMap + "tap m_btnSelect\nstep 40\n"},
        {"map-star-chest", Veteran, kLuoyang + "tap m_touchLayer\nwait m_closeMenu\nstep 30\n"},
        {"map-wipe-out", Veteran, kLuoyang + "tap m_sprPull\nstep 30\n"},
        {"map-wiped-out", Veteran,
         kLuoyang + "tap m_sprPull\nstep 20\ntap m_addTimesLayer\nstep 20\ntap OnWipe\nwait OnCancel\nstep 30\n"},
        {"map-star-count", Veteran, kMap,
         [](drive::HeadlessGame&) { view::CurScene().Add<view::chapter::VStarBox>("下邳", 2); }},
        // The veteran stands on 下邳, the sixth city.
        {"map-star-terms", Veteran, kMap,
         [](drive::HeadlessGame&) {
             view::raids::VChallengeMain::Open(rules::MakeCityKey(rules::CITY_TYPE::NORMAL, 6));
         }},
        // No tag opens the list of the cities reached, so the picture binds one.
        {"map-city-cards", Veteran, kTown,
         [](drive::HeadlessGame& game) {
             // The binding has to be made before the tag is opened on the next line, since the
             // opening goes by the table of bindings.
             view::Views().SetView(view::ClassOf<view::chapter::VWorldMap>(), NOTIFY_TAG::VCHAPTER_OPEN);
             game.Open(NOTIFY_TAG::VCHAPTER_OPEN);
         }},
        // Nothing shows the painted map: it fills a scroll view of its own over the town, which a node keeps.
        {"map-painted", Veteran, kTown,
         [](drive::HeadlessGame&) {
             const auto scrollView =
                 view::CurScene().Add<platform::ScrollView>(platform::Size{960, 565}, platform::ScrollView::Axis::Horizontal);
             // Lifts the view by 75, which with its height of 565 takes it up to 640, the full
             // height of the scene. The strip below is left for the bar.
             scrollView->SetY(75);
             const platform::NodePtr bar = view::CurScene().Add();
             bar->SetPosition(30, 10);
             // The plan gives the cities' names and the places of two of them by key. The key
             // 0x105 used for the move below is one of those two.
             auto map = std::make_shared<view::chapter::VMapScroll>(
                 scrollView, bar,
                 view::chapter::MapPlan{.names = {"涿郡", "广宗", "汜水关", "虎牢关", "洛阳", "下邳", "官渡"},
                                        .places = {{0x101, {1, 1}}, {0x105, {5, 2}}}});
             map->MoveToCity(*model::FindModel<model::ChapterManager>().GetCityTmpl(0x105));
             // The update does nothing when it runs. Its captured copy of the pointer is what
             // counts: it keeps the map alive with the node, where otherwise the map would end
             // with this function, before the shot.
             view::CurScene().Add()->SetUpdate([map](double) {});
         }},
        // Neither the pack nor the stand-in has kill rewards, so the picture gives a city some, half won.
        {"map-first-kill", Veteran, kMap,
         [](drive::HeadlessGame&) {
             // A reference to the game's own manager, so the entries put in below are the ones
             // that the popup finds. All three lines use the key 0x101, and the popup is opened
             // last, when both maps are filled.
             auto& chapters = model::FindModel<model::ChapterManager>();
             chapters.m_tKillRewardTmplMap[0x101] = {0x101, 1001, 2, 1101, 5, 20};
             chapters.m_tKillRewardMap[0x101] = {0x101, 1, 7, 2};
             view::raids::VFirstkillMain::Open(0x101);
         }},
        {"battle-new", New, kBattle + "step 240\n"},
        {"battle-veteran", Veteran, kBattle + "step 240\n"},
        {"battle-super", Veteran, kBattle + "wait m_btnSuper1\ntap m_btnSuper1\nwait m_labelSkill\nstep 20\n"},
        {"battle-won", New, kBattle + "wait VCombatResult\nstep 150\n"},
        {"battle-lost", Veteran,
         "login\nopen 6145 248067\nwait OnCombat\ntap OnCombat\nwait VCombat\nwait VCombatResult\nstep 150\n"},
        {"activities-sign", New, "login\nwait VActivityMain\nstep 60\n"},
        {"activities-signed", New, "login\nwait VActivityMain\ntap m_btnSign\nstep 20\n"},
        {"activities-energy", New, kActivities + "open 10753 2\nstep 30\n"},
        {"activities-energy-noon", New, kActivities + "skip 7200\nstep 90\nopen 10753 2\nstep 30\n"},
        {"activities-first-come", Veteran, kActivities + "open 10753 3\nstep 60\n"},
        {"activities-download", New, kActivities + "open 10753 4\nstep 30\n"},
        {"activities-campaign-link", Veteran, kActivities + "open 10753 5\nstep 30\n"},
        {"activity-points", Veteran, kTown + "tap m_building2\nwait m_drivingMen\nstep 30\n"},
        {"activity-points-waiting", Veteran,
         kTown + "tap m_building2\nwait m_drivingMen\ntap m_drivingMen\nwait VCombat\nwait VCombatResult\n"
                 "step 150\ntap m_btnClose\nwait VActivityPointsMain\nstep 30\n"},
        {"rewards", Veteran, kTown + "tap OnBtnTopClick:1\nwait VrewardMain\nstep 30\n"},
        {"rewards-daily", Veteran, kTown + "tap OnBtnTopClick:1\nwait VrewardMain\ntap OnClickTab:2\nstep 30\n"},
        {"rewards-claimed", Veteran, kTown + "tap OnBtnTopClick:1\nwait VrewardMain\ntap m_receive\nstep 20\n"},
        {"dialogue", New, kTown + "open 9 1\nstep 90\n"},
        {"popup-rewards", New, kTown,
         [](drive::HeadlessGame&) {
             model::Ui().PushRewards({{.m_name = "元宝*50", .m_itmeid = 2},
                                      {.m_name = "银两*2000", .m_itmeid = 1},
                                      {.m_name = "获得：军令*20"}});
         }},
        {"popup-text", New, kTown, [](drive::HeadlessGame&) { model::Ui().PushText("兵团等级提升，新的城池已开放"); }},
        {"toast", New, kTown, [](drive::HeadlessGame&) { view::PopError("体力不足，请稍后再来"); }},
        {"confirm", New, kTown, [](drive::HeadlessGame&) { view::VConfirm::PopConfirm("确定要离开兵营吗？", [] {}); }},
        {"reconnect", New, kTown,
         [](drive::HeadlessGame&) {
             view::VConfirm::PopConfirm(
                 "与服务器的连接已断开", [] {}, true);
         }},
        // Lost as the opening's battle begins: the question lies above the battle's first prompt.
        {"reconnect-tutorial", New, "login\nwait VActivityMain\ntap m_btnBarReturn\ntap-until VCombat 480 320\ncut\n",
         [](drive::HeadlessGame& game) {
             // The cast gives null when the step is not found or is of another type. The condition
             // below asks for the step first and so never calls Overlay() on null.
             const auto prompt = std::dynamic_pointer_cast<view::guide::GuideStep>(
                 model::FindModel<model::GuideManager>().FindStep("1_4"));
             game.WaitUntil([&] { return prompt && prompt->Overlay(); }, "the first prompt");
             // The overlay exists from its first frame, but a second more lets it and the question
             // about the connection come to rest.
             game.Step(60);
         },
         server::TestProfile{}},
        {"trace", New, kTown,
         [](drive::HeadlessGame&) {
             view::VConfirm::PopConfirm("脚本错误：找不到城池 9\n  在 VChapter::UpdateInfo\n  在 ViewManager::OpenView",
                                        {}, false, true);
         }},
        {"gold-confirm", New, kTown,
         [](drive::HeadlessGame&) {
             view::VGoldconfirm({.m_text = "是否花费元宝重置本关的挑战次数？", .m_onConfirm = [] {}, .m_amount = 50});
         }},
        {"gold-short", New, kTown, [](drive::HeadlessGame&) { view::VGoldconinsufficient::Open(); }},
        {"waiting", New, kTown, [](drive::HeadlessGame&) { view::VWaiting::StartWaiting(); }},
        {"recruit", New, kRecruit},
        {"recruit-gold-question", New, kRecruit + "tap m_btnDraw2\nstep 30\n"},
        {"recruit-reveal", New, kRecruit, ShowDraw({{5, 111, 1, 0}}, true)},
        {"recruit-three-stars", New, kRecruit, ShowDraw({{5, 106, 1, 0}})},
        {"recruit-double", New, kRecruit, ShowDraw({{1, 2012, 10, 112}})},
        {"recruit-item", New, kRecruit, ShowDraw({{1, 1002, 2, 0}})},
        {"recruit-ten", New, kRecruit,
         ShowDraw({{1, 1002, 2, 0},
                   {5, 111, 1, 0},
                   {1, 1003, 1, 0},
                   {2, 1, 3000, 0},
                   {1, 1102, 1, 0},
                   {1, 2000, 5, 0},
                   {1, 2012, 10, 112},
                   {1, 1302, 1, 0},
                   {5, 120, 1, 0},
                   {1, 1002, 2, 0}})},
        {"level-up", Veteran, kTown, OpenOn(common::NOTIFY_TAG::PRACTICE_PRACTICE_UPGRADE, 21)},
        {"level-up-pills", Veteran, kTown, OpenOn(common::NOTIFY_TAG::PRACTICE_PRACTICE_UPGRADE, 21, "m_add")},
        {"level-up-done", Veteran, kTown, OpenOn(common::NOTIFY_TAG::PRACTICE_PRACTICE_UPGRADE, 21, "m_add m_upgrade")},
        {"awakening", Veteran, kTown, OpenOn(common::NOTIFY_TAG::PRACTICE_PRACTICE_WAKE, 7)},
        {"awakening-done", Veteran, kTown, OpenOn(common::NOTIFY_TAG::PRACTICE_PRACTICE_WAKE, 7, "my_wake")},
        {"awakening-full", Veteran, kTown, OpenOn(common::NOTIFY_TAG::PRACTICE_PRACTICE_WAKE, 1)},
        {"academy-levels", Veteran, kTown + "open 4864 1\nwait VTaixueMainView\nstep 30\n"},
        {"academy-wake", Veteran, kTown + "open 4864 2\nwait VTaixueMainView\nstep 30\n"},
        {"academy-learn", Veteran, kAcademy + "step 10\n"},
        {"realization", Veteran, kRealization},
        {"realization-book", Veteran, kRealization + "tap m_btn\nstep 30\n"},
        {"realization-hint", Veteran, kRealization + "tap OnClickTab:1\nstep 20\n"},
        {"book-bought", Veteran, kTown,
         [](drive::HeadlessGame&) {
             // Takes the last book of the shop's list, so it relies on that list having at least
             // one: back() on an empty list is undefined.
             view::CurLayer().Add<view::taixue::VPopBook>(model::ShopManager::GetImeBook().back());
         }},
        {"academy-exchange", Veteran, kTown,
         [](drive::HeadlessGame&) { view::CurLayer().Add<view::taixue::VExchangeView>(); }},
        {"academy-sell", Veteran, kTown, [](drive::HeadlessGame&) { view::CurLayer().Add<view::taixue::VSellView>(); }},
        {"book-detail", Veteran, kTown,
         [](drive::HeadlessGame&) {
             view::taixue::VKungfuDetailed::Open(nullptr, model::FindModel<model::ItemManager>().GetItemTmpl(1303), 2);
         }},
        {"academy-ranger", Veteran, kTown,
         [](drive::HeadlessGame&) {
             view::taixue::VRangerInfo::Open(model::FindModel<model::RangerManager>().GetRanger(RangerOfHero(1)));
         }},
        {"book-list-prototype", Veteran, kTown,
         [](drive::HeadlessGame&) { view::CurLayer().Add<view::taixue::VraealizationList>(); }},
        {"realization-prototype", Veteran, kTown,
         [](drive::HeadlessGame& game) {
             // Nothing opens it: it is made on a notification that no screen is bound to, which carries its open
             // parameters.
             static std::shared_ptr<view::taixue::VmainRealization> screen;
             static common::Listener listener;
             // As in ShowTraining, a static listener may still be bound from before, and is freed
             // so that one notification makes one screen.
             listener.StopListening();
             listener.Listen(common::NOTIFY_TAG::PRACTICE_PRACTICE_MAINOPEN, [] {
                 screen = std::make_shared<view::taixue::VmainRealization>();
                 view::CurLayer().AddChild(screen->create());
             });
             // Opened after the listener is bound, since that is what makes the screen. The ranger
             // and the two books travel as the open parameters, the books behind a shared pointer
             // to a constant list.
             game.Open(common::NOTIFY_TAG::PRACTICE_PRACTICE_MAINOPEN,
                       {RangerOfHero(1), std::make_shared<const std::vector<int32_t>>(std::vector<int32_t>{1301, 1302})});
         }},
        {"compose-page", Veteran, kTown,
         [](drive::HeadlessGame&) {
             view::CurLayer().Add<view::drawranger::VComposeRangerPage>(view::drawranger::ComposeSupply{
                 .m_rows = {{111, {.generalamount = 2}}}, .m_maxShare = 500, .m_maxShareVip = 3});
         }},
        {"compose-list", Veteran, kTown,
         [](drive::HeadlessGame&) { view::CurLayer().Add<view::drawranger::VDrawrangerList>(); }},
        {"compose-question", Veteran, kTown,
         [](drive::HeadlessGame&) {
             view::drawranger::VDrawRangerConfirm::Open(5, 7, view::drawranger::VDrawRangerConfirm::COMPOSE, 111,
                                                        "许褚");
         }},
        {"captives", Veteran, kTown,
         [](drive::HeadlessGame& game) {
             // Nothing opens the list, so it lies over a backdrop of its own.
             view::CurScene().Add<platform::Sprite>("view/backdrop/hills.jpg")->SetPosition({480, 320});
             const auto screen = std::make_shared<view::captive::VArrestView>();
             view::CurScene().AddChild(screen->create());
             game.Step(10);
         }},
        {"expedition-ranger", Veteran, kTown,
         [](drive::HeadlessGame&) {
             view::expedition::VSimpleInfo::Open(model::FindModel<model::RangerManager>().GetRanger(RangerOfHero(1)),
                                                 1);
         }},
        {"older-arena-challenge", Veteran, kArena, LayOlderPanel<view::arena::older::VArenaChallenge>},
        {"older-arena-lineup", Veteran, kArena, LayOlderPanel<view::arena::older::VArenaLineup>},
        {"older-arena-officer", Veteran, kArena, LayOlderPanel<view::arena::older::VArenaOfficer>},
        // The stand-in shows a player only their own profile: the veteran's rangers stand in for another player's.
        {"rangers-of-another", Veteran, kTown,
         [](drive::HeadlessGame& game) {
             // Asks the server for a player's profile by id, here the player's own. The answer is
             // not there when the call returns.
             model::SendMsg(message::MsgDoViewPlayer{.pid = model::FindModel<model::PlayerManager>().Info().m_nPlyID});
             // Lets the answer arrive and fill playerInfo, from which the next call builds its
             // list. Opened at once, the screen would get the list as it was before.
             game.Step(10);
             game.Open(common::NOTIFY_TAG::VIEWRANGER_DETAILINFO_OPEN,
                       {std::make_shared<rules::RangerViewList>(
                           model::FindModel<model::PlayerCtrlManager>().playerInfo.rangermap)});
         }},
        {"ranger-card", New, kTown,
         [](drive::HeadlessGame&) {
             // The card is made from the ranger's template and not from a ranger of the player's,
             // so the new profile serves as well as the veteran's.
             view::captive::VCaptiveLinfo::Open(*model::FindModel<model::RangerManager>().GetRangerTmpl(111));
         }},
        {"training", Veteran, kTown, ShowTraining(false)},
        {"training-main", Veteran, kTown, ShowTraining(true)},
        {"seek-map", New, kTown,
         [](drive::HeadlessGame& game) { game.Open(common::NOTIFY_TAG::SEEKTALENTS_WORLDMAP_OPEN); }},
        {"seek-area", New, kTown,
         [](drive::HeadlessGame& game) {
             game.Open(common::NOTIFY_TAG::SEEKTALENTS_WORLDMAP_OPEN);
             // The map needs a few frames to come up, so that the panel is then added to the map's
             // layer and not to the one that lay there before.
             game.Step(10);
             view::CurLayer().Add<view::seektalents::VSeekTalentsState>(1);
         }},
        {"seek-result", New, kTown,
         [](drive::HeadlessGame& game) {
             game.Open(common::NOTIFY_TAG::SEEKTALENTS_WORLDMAP_OPEN);
             game.Step(10);
             view::CurLayer().AddChild(
                 view::seektalents::VSeekTalentsRes::Create(122, "吕布", 1, message::VISIT_TYPE::Advance));
             game.Step(60);
         }},
    };
    return pictures;
}

// Returns the screen that the picture shows.
std::string Take(const Picture& picture, const launch::Options& base, const std::filesystem::path& folder) {
    // A copy, since the profile and the guides are set for this picture alone and base serves the
    // next ones too.
    launch::Options options = base;
    options.m_profile = picture.m_profile;
    // The screens as a player sees them after the tutorial.
    if (picture.m_test) options.m_test = picture.m_test;
    // The picture's own setting has gone in already, and one that came with base is kept as well.
    // Only when neither is there are the guides marked as done. An entry such as
    // reconnect-tutorial passes TestProfile{} so that it is not empty here and the tutorial still
    // runs.
    if (!options.m_test) options.m_test = server::TestProfile{.m_allGuides = true};
    // A new game for each picture, made after the options are complete. That costs a login every
    // time but lets a picture fail or leave a popup open without any effect on the next one.
    drive::HeadlessGame game(options);
    // Takes what the commands print. Nobody reads it here, so it goes no further than this
    // function.
    std::ostringstream answers;
    drive::Script script(game, answers);
    // The script has to know the game's commands before it runs, as the roads above consist of
    // little else.
    drive::AddGameCommands(script, game, answers);
    game.Step();
    std::istringstream commands(picture.m_commands);
    // The name goes along as the script's source, in the place where the tutorial's road gives its
    // file's path.
    script.Run(commands, picture.m_name);
    if (picture.m_open) {
        picture.m_open(game);
        // Time for a popup to finish its entrance. Together with the 45 frames of ShowDraw this
        // makes 90, or 1.5 s at 60 frames a second, which is more than the 1.2 s that the last of
        // ten cards takes.
        game.Step(45);
    }
    // Reached only when no command and no call has thrown. A failed picture writes nothing, and a
    // file of that name from an earlier run stays in the folder as it was.
    game.Shot(folder / (picture.m_name + ".png"));
    // Main collects these names, and ScreensNotShown compares them with the class names in the
    // screen table, so the two have to be spelt alike.
    return game.Screen();
}

// A picture of each screen of the screen table that no picture above has shown, opened from the town by its tag, so
// that a new screen is in the gallery without a line here. Screens that the table refuses to open from the town are
// left to the roads that lead to them.
std::vector<Picture> ScreensNotShown(const launch::Options& base, const std::set<std::string>& shown) {
    // Nothing below uses the game by name. It is there so that the table and the answers of
    // m_mayOpen are read while a game is alive, and it ends before the pictures listed here are
    // taken.
    const drive::HeadlessGame game(base);
    std::vector<Picture> pictures;
    for (const view::ViewManager::Binding& binding : view::Views().Bindings()) {
        const std::string name(binding.m_class->m_name);
        // The name is looked up first, so a screen that already has its picture is not asked
        // whether it may open.
        if (shown.contains(name) || !binding.m_class->m_mayOpen()) continue;
        // The "open" command reads a plain number, so the tag is written as its integer.
        const auto tag = static_cast<int>(binding.m_openType);
        // For a tag of 12289 and the name VMailMain the road is kTown followed by "open 12289",
        // "wait VMailMain" and "step 60". The wait makes the picture fail when the screen does not
        // come up, where a shot of the bare town would otherwise pass for it.
        pictures.push_back(
            {"screen-" + name, Profile::Veteran, fmt::format("{}open {}\nwait {}\nstep 60\n", kTown, tag, name)});
    }
    return pictures;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Takes exactly one argument, and nothing that starts with a dash, so a mistyped option does
    // not become a folder. A folder whose name does start with one can be given as "./-name".
    if (arguments.size() != 1 || arguments[0].starts_with("-")) {
        // Help that was asked for goes to the standard output and ends with 0. The same text after
        // a wrong call goes to the error stream and ends with 1.
        fmt::print(
            arguments.size() == 1 && arguments[0] == "--help" ? stdout : stderr,
            "usage: tripod-gallery FOLDER\n"
            "Writes a PNG of every screen and popup of the game, and of each guide of the tutorial, into FOLDER.\n");
        return arguments.size() == 1 && arguments[0] == "--help" ? 0 : 1;
    }
    const std::filesystem::path folder = arguments[0];
    std::error_code error;
    // This form reports through the error code and does not throw. Its result is not looked at,
    // because it is false for a folder that was there already, which is no failure here.
    std::filesystem::create_directories(folder, error);
    // Asks for the folder itself as well, so that a path that names something else is refused
    // before the first game starts.
    if (error || !std::filesystem::is_directory(folder)) {
        fmt::print(stderr, "tripod-gallery: {}: cannot be made a folder\n", folder.string());
        return 1;
    }

    // A command line made up for the parser, the program's name first as in argv. The 2 passed
    // below is the number of its entries and has to change with them.
    const char* quiet[] = {"tripod-gallery", "--quiet"};
    const launch::Options base = *launch::ParseOptions(launch::Program::Driver, 2, quiet);
    // The steady clock does not jump when the system's time is set during the run.
    const auto start = std::chrono::steady_clock::now();
    int failures = 0;
    // Filled by takeAll as the pictures are taken, and read by ScreensNotShown between the two
    // rounds.
    std::set<std::string> shown;
    const auto takeAll = [&](const std::vector<Picture>& pictures) {
        for (const Picture& picture : pictures) {
            // The try stands inside the loop, so a picture that throws costs only itself and the
            // rest are still taken.
            try {
                // The screen's name is added only after Take has returned. A screen whose picture
                // failed is thus not counted as shown, and gets another chance through
                // ScreensNotShown.
                shown.insert(Take(picture, base, folder));
            } catch (const std::exception& failure) {
                ++failures;
                fmt::print(stderr, "tripod-gallery: {}: {}\n", picture.m_name, failure.what());
            }
        }
        // The number of pictures tried, with the failed ones among them.
        return pictures.size();
    };
    // Has to come before the next line: the second round is made up of the screens that this one
    // did not show.
    size_t taken = takeAll(Pictures());
    // The list is complete before the first of its pictures is taken, so the names that this round
    // adds to shown do not change it.
    taken += takeAll(ScreensNotShown(base, shown));
    try {
        // The tutorial is played once, in a single game, and pictured along the way. When it
        // throws there is no count to add, though the overlays met until then are already in the
        // folder.
        taken += gallery::PictureTheGuides(base, folder);
    } catch (const std::exception& failure) {
        ++failures;
        fmt::print(stderr, "tripod-gallery: the tutorial's road: {}\n", failure.what());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fmt::print("{} of {} pictures in {:.1f} s\n", taken - failures, taken, seconds);
    // One failure of any kind is enough for a 1, so a script that calls the tool notices it even
    // though the other pictures were written.
    return failures == 0 ? 0 : 1;
}
