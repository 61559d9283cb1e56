// tripod-gallery: a picture of every screen and popup of the game, each played to from a fresh start, written to a
// folder.
#include <fmt/format.h>

#include <chrono>
#include <iostream>
#include <set>
#include <sstream>

#include "drive/game/commands.h"
#include "model/core/registry.h"
#include "rules/chapter/chapter_keys.h"
#include "view/chapter/star_change_popup.h"
#include "view/common/dialogs.h"
#include "view/core/view.h"
#include "view/core/view_manager.h"
#include "view/raids/challenge_main.h"

namespace {

using server::Profile;

// What a picture is of: a profile, the commands that lead there and, for a popup that no tap opens, the call that does.
struct Picture {
    std::string m_name;
    Profile m_profile;
    std::string m_commands;
    std::function<void(drive::HeadlessGame&)> m_open;
};

// The ways to the places where most pictures are taken.
// The first login of a day lands on the sign-in, with the town behind it.
const std::string kActivities = "login\nwait VActivityMain\n";
const std::string kTown = kActivities + "tap m_btnBarReturn\nwait VMainMenu\n";
const std::string kMenu = kTown + "tap OnExpansion\nstep 30\n";
const std::string kSetup = kMenu + "tap OnBtnBottomClick:1\nstep 40\n";
const std::string kLineup = kMenu + "tap OnBtnBottomClick:4\nwait m_btnOpenList\nstep 5\n";
const std::string kRangers = kMenu + "tap OnBtnBottomClick:5\nwait VRangerList\n";
const std::string kZhaoYun = kRangers + "tap m_btnMain:3\nstep 10\n";
const std::string kSkills = kZhaoYun + "drag 800 530 600 530\nstep 30\n";
const std::string kMaChao = kRangers + "drag 900 90 25 90\ndrag 900 90 25 90\nstep 30\ntap m_btnMain:13\nstep 10\n";
const std::string kBackpack = kMenu + "tap OnBtnBottomClick:6\nwait VBackpackmain\nstep 40\n";
const std::string kBox = kBackpack + "tap OnClick:3\nstep 10\n";
const std::string kMap = kTown + "tap OnBattle\nwait VChapter\nwait OnCombat\nstep 30\n";
const std::string kLuoyang = kMap + "tap m_btnSelect\nstep 20\ntap m_enterMenuItem:5\nwait m_touchLayer\n";
const std::string kBattle = kMap + "tap OnCombat\nwait VCombat\n";
const std::string kAccount = "wait OnSwitchAccount\ntap OnSwitchAccount\nwait OnLogin\n";

std::vector<Picture> Pictures() {
    using common::NOTIFY_TAG;
    using enum server::Profile;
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
        {"town-chat", Veteran, kTown + "tap OnShow\nwait m_editTalk\nstep 30\n"},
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
        {"rangers-new", New, kRangers + "step 30\n"},
        {"rangers-veteran", Veteran, kRangers + "step 30\n"},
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
    };
    return pictures;
}

// Returns the screen that the picture shows.
std::string Take(const Picture& picture, const launch::Options& base, const std::filesystem::path& folder) {
    launch::Options options = base;
    options.m_profile = picture.m_profile;
    drive::HeadlessGame game(options);
    std::ostringstream answers;
    drive::Script script(game, answers);
    drive::AddGameCommands(script, game, answers);
    game.Step();
    std::istringstream commands(picture.m_commands);
    script.Run(commands, picture.m_name);
    if (picture.m_open) {
        picture.m_open(game);
        game.Step(45);
    }
    game.Shot(folder / (picture.m_name + ".png"));
    return game.Screen();
}

// A picture of each screen of the screen table that no picture above has shown, opened from the town by its tag, so
// that a new screen is in the gallery without a line here. Screens that the table refuses to open from the town are
// left to the roads that lead to them.
std::vector<Picture> ScreensNotShown(const launch::Options& base, const std::set<std::string>& shown) {
    const drive::HeadlessGame game(base);
    std::vector<Picture> pictures;
    for (const view::ViewManager::Binding& binding : view::Views().Bindings()) {
        const std::string name(binding.m_class->m_name);
        if (shown.contains(name) || !binding.m_class->m_mayOpen()) continue;
        const auto tag = static_cast<int>(binding.m_openType);
        pictures.push_back(
            {"screen-" + name, Profile::Veteran, fmt::format("{}open {}\nwait {}\nstep 60\n", kTown, tag, name)});
    }
    return pictures;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() != 1 || arguments[0].starts_with("-")) {
        fmt::print(arguments.size() == 1 && arguments[0] == "--help" ? stdout : stderr,
                   "usage: tripod-gallery FOLDER\nWrites a PNG of every screen and popup of the game into FOLDER.\n");
        return arguments.size() == 1 && arguments[0] == "--help" ? 0 : 1;
    }
    const std::filesystem::path folder = arguments[0];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        fmt::print(stderr, "tripod-gallery: {}: cannot be made a folder\n", folder.string());
        return 1;
    }

    const char* quiet[] = {"tripod-gallery", "--quiet"};
    const launch::Options base = *launch::ParseOptions(launch::Program::Driver, 2, quiet);
    const auto start = std::chrono::steady_clock::now();
    int failures = 0;
    std::set<std::string> shown;
    const auto takeAll = [&](const std::vector<Picture>& pictures) {
        for (const Picture& picture : pictures) {
            try {
                shown.insert(Take(picture, base, folder));
            } catch (const std::exception& failure) {
                ++failures;
                fmt::print(stderr, "tripod-gallery: {}: {}\n", picture.m_name, failure.what());
            }
        }
        return pictures.size();
    };
    size_t taken = takeAll(Pictures());
    taken += takeAll(ScreensNotShown(base, shown));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fmt::print("{} of {} pictures in {:.1f} s\n", taken - failures, taken, seconds);
    return failures == 0 ? 0 : 1;
}
