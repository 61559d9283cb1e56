// The names that join code and layouts: every callback that a shipped layout names is bound by its owner, and every
// outlet or callback that an owner binds is in one of the layouts it loads. The game tolerates either kind of slip at
// run time, so only a test can catch it. Which owner loads which layout is recorded while the game is played: every
// screen of the screen table, then every road of tests/scripts.
#include <fstream>
#include <regex>

#include "app/tables.h"
#include "harness/game.h"
#include "harness/road.h"
#include "model/core/registry.h"
#include "model/guide/guide_manager.h"
#include "model/scenario/scenario_manager.h"
#include "platform/layout/layout_owner.h"
#include "rules/chapter/chapter_keys.h"
#include "support/temp_pack.h"
#include "view/chapter/chapter_view.h"
#include "view/chapter/star_change_popup.h"
#include "view/combat/combat_screen.h"
#include "view/common/feature_table.h"
#include "view/core/view_manager.h"
#include "view/guide/guide_step.h"
#include "view/mainmenu/main_menu.h"
#include "view/raids/challenge_main.h"
#include "view/ranger/ranger_list.h"

namespace {

using Names = std::map<std::string, platform::LayoutNames>;

void Gather(Names& names) {
    for (const auto& [owner, found] : platform::LayoutNamesByOwner()) {
        platform::LayoutNames& into = names[owner];
        for (const auto& [from, to] : {std::pair{&found->m_layouts, &into.m_layouts},
                                       {&found->m_members, &into.m_members},
                                       {&found->m_called, &into.m_called},
                                       {&found->m_outlets, &into.m_outlets},
                                       {&found->m_asked, &into.m_asked},
                                       {&found->m_callbacks, &into.m_callbacks},
                                       {&found->m_offered, &into.m_offered},
                                       {&found->m_knownAs, &into.m_knownAs},
                                       {&found->m_run, &into.m_run},
                                       {&found->m_places, &into.m_places}}) {
            to->insert(from->begin(), from->end());
        }
    }
}

void OpenEveryScreen(Names& names) {
    test::Game game(test::VETERAN);
    game.Login();
    for (const auto& binding : view::Views().Bindings()) {
        if (!binding.m_class->m_mayOpen()) continue;
        common::Params params;
        if (binding.m_openType == common::NOTIFY_TAG::SCENARIO_OPEN) {
            params = {model::FindModel<model::ScenarioManager>().m_ScenarioTmpl.begin()->first};
        }
        game.Open(binding.m_openType, params);
        game.Step(60);
        game.Open(common::NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
        game.WaitFor("VMainMenu");
    }
    Gather(names);
}

// What neither the screens nor the roads reach: popups, pages and panels that a tap or a push opens.
void OpenThePopups(Names& names) {
    // The first login of the day lands on the sign-in, with the town behind it.
    const std::string town = "login\nwait VActivityMain\ntap m_btnBarReturn\nwait VMainMenu\n";
    const std::string menu = town + "tap OnExpansion\nstep 30\n";
    const std::string ranger = menu + "tap OnBtnBottomClick:5\nwait VRangerList\ntap m_btnMain:3\nstep 10\n";
    for (const std::string& road : {
             menu + "tap OnBtnBottomClick:1\nstep 40\ntap m_Btn5\nstep 30\n",
             menu + "tap m_btnHead\nstep 20\ntap OnShowRight\nstep 30\n",
             menu + "tap OnShow\nwait m_editTalk\ntap m_editTalk\ntype 你好\ntap OnSend\nstep 30\n",
             ranger + "drag 800 530 600 530\nstep 30\ntap OnLook:1\nstep 30\n",
             ranger + "drag 800 530 600 530\nstep 30\ntap OnSwitchInfo:1\nstep 30\n",
         }) {
        test::Game game(test::VETERAN);
        game.Run(road);
        Gather(names);
    }
    test::Game game(test::VETERAN);
    game.Run(town + "tap OnBattle\nwait VChapter\nwait OnCombat\nstep 30\n");
    view::CurScene().Add<view::chapter::VStarBox>("下邳", 2);
    view::raids::VChallengeMain::Open(rules::MakeCityKey(rules::CITY_TYPE::NORMAL, 6));
    model::Ui().PushRewards({{.m_name = "元宝*50", .m_itmeid = 2}});
    model::Ui().PushText("兵团等级提升，新的城池已开放");
    game.Step(120);
    Gather(names);
}

void PlayEveryRoad(Names& names) {
    for (const auto& entry : std::filesystem::directory_iterator(TRIPOD_SOURCE_DIR "/tests/scripts")) {
        if (entry.path().extension() != ".drive") continue;
        const test::ScriptRoad road = test::ReadRoad(entry.path());
        if (!road.m_options) continue;
        SCOPED_TRACE(entry.path().filename().string());
        test::Game game(*road.m_options);
        game.Run(road.m_commands, entry.path().string());
        Gather(names);
    }
}

// The rows of the feature table that name an owner, outlet or callback that the owner's layouts lack: a row names them
// as strings, and the game skips one that finds nothing.
std::vector<std::string> RowsAmiss(const Names& names, const view::FeatureTable& table) {
    std::map<std::string, platform::LayoutNames, std::less<>> owners;
    for (const auto& [owner, found] : names) {
        for (const std::string& name : found.m_knownAs) {
            owners[name].m_members.insert(found.m_members.begin(), found.m_members.end());
            owners[name].m_called.insert(found.m_called.begin(), found.m_called.end());
        }
    }
    std::vector<std::string> amiss;
    const auto check = [&](std::string_view owner, std::string_view name, auto field) {
        const auto found = owners.find(owner);
        if (found == owners.end()) return amiss.push_back(fmt::format("no screen is known as {}", owner));
        if (!name.empty() && !(found->second.*field).contains(std::string(name)))
            amiss.push_back(fmt::format("{} has no {}", owner, name));
    };
    for (const view::RedDot& dot : table.Dots()) check(dot.m_owner, dot.m_outlet, &platform::LayoutNames::m_members);
    for (const view::FeatureEntry& entry : table.Entries())
        check(entry.m_place.m_owner, entry.m_place.m_callback, &platform::LayoutNames::m_called);
    return amiss;
}

// The screens of the steps whose rows name none: those of the battle, of the campaign's popups and of the main menu's
// pointers, where their chains lay them; and of a layout that a step lays in place of its own.
const std::map<std::string, std::string_view, std::less<>> SHOWN_ON = {
    {"1_3", view::combat::VCombat::NAME},
    {"1_4", view::combat::VCombat::NAME},
    {"1_6", view::combat::VCombat::NAME},
    {"101_1", view::combat::VCombat::NAME},
    {"101_3", view::combat::VCombat::NAME},
    {"101_4", view::combat::VCombat::NAME},
    {"101_6", view::combat::VCombat::NAME},
    {"102_1", view::mainmenu::VMainMenu::NAME},
    {"2_3", view::chapter::VChapter::NAME},
    {"4_2", view::chapter::VChapter::NAME},
    {"5_2", view::chapter::VChapter::NAME},
    {"103_2", view::chapter::VChapter::NAME},
    {"103_3", view::chapter::VChapter::NAME},
    {"8_3", view::ranger::VRangerList::NAME},
    {"8_1_no_souls", view::chapter::VChapter::NAME},
};

// Each control that a guide layout lays its highlight or pointer over (`target`, `over`: NAME or NAME:TAG).
std::vector<std::string> TargetsIn(const std::filesystem::path& layout) {
    std::ifstream file(layout);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    static const std::regex target(R"re((?:target|over)="([^"{:]+)(?::[^"]*)?")re");
    std::vector<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), target); match != std::sregex_iterator(); ++match)
        found.push_back((*match)[1]);
    return found;
}

// The guide layouts and steps that name a screen, or a control of their screen, that the game does not have: a step
// finds both by name, and with a name that is gone its highlight stays where its layout put it. A control is one of
// the names of the layouts loaded while its screen was on show, the guide's own aside.
std::vector<std::string> GuidesAmiss(const Names& names, const std::filesystem::path& layouts) {
    std::set<std::string_view> screens;
    for (const auto& binding : view::Views().Bindings()) screens.insert(binding.m_class->m_name);
    std::map<std::string, std::set<std::string>, std::less<>> onScreen;
    for (const auto& [owner, found] : names) {
        if (owner.starts_with("view::guide::")) continue;
        for (const std::string& place : found.m_places) {
            onScreen[place].insert(found.m_members.begin(), found.m_members.end());
            onScreen[place].insert(found.m_called.begin(), found.m_called.end());
        }
    }
    const auto& guide = model::FindModel<model::GuideManager>();
    const auto screenOf = [&](std::string_view name) {
        const auto step = std::dynamic_pointer_cast<view::guide::GuideStep>(guide.FindStep(name));
        if (step && !step->Row().m_screen.empty()) return step->Row().m_screen;
        return base::ValueOr(SHOWN_ON, name);
    };
    std::vector<std::string> amiss;
    for (const std::string& name : guide.StepNames()) {
        const std::string_view screen = screenOf(name);
        if (!screen.empty() && !screens.contains(screen))
            amiss.push_back(fmt::format("{} waits for no screen: {}", name, screen));
    }
    for (const auto& entry : std::filesystem::directory_iterator(layouts)) {
        const std::string name = entry.path().stem().string();
        const std::vector<std::string> targets = TargetsIn(entry.path());
        if (targets.empty()) continue;
        const std::string_view screen = screenOf(name);
        if (screen.empty()) {
            amiss.push_back(fmt::format("{} lays its highlight on no known screen", name));
            continue;
        }
        const auto* shown = base::Find(onScreen, screen);
        for (const std::string& target : targets) {
            if (!shown || !shown->contains(target))
                amiss.push_back(fmt::format("{} has no {} for {}", screen, target, name));
        }
    }
    std::ranges::sort(amiss);
    return amiss;
}

std::vector<std::string> Without(const std::set<std::string>& these, const std::set<std::string>& those) {
    std::vector<std::string> left;
    std::ranges::set_difference(these, those, std::back_inserter(left));
    return left;
}

TEST(LayoutNames, EveryOwnerAndItsLayoutsAgreeOnTheirNames) {
    Names names;
    OpenEveryScreen(names);
    PlayEveryRoad(names);
    OpenThePopups(names);
    ASSERT_GE(names.size(), 40U);
    for (const auto& [owner, found] : names) {
        SCOPED_TRACE(owner + " with " + fmt::format("{}", fmt::join(found.m_layouts, ", ")));
        std::set<std::string> bound = found.m_callbacks;
        bound.insert(found.m_offered.begin(), found.m_offered.end());
        EXPECT_THAT(Without(found.m_called, bound), testing::IsEmpty()) << "callbacks that no code binds";
        EXPECT_THAT(Without(found.m_callbacks, found.m_called), testing::IsEmpty()) << "callbacks that no layout calls";
        EXPECT_THAT(Without(found.m_outlets, found.m_members), testing::IsEmpty()) << "outlets that no layout has";
        EXPECT_THAT(Without(found.m_run, bound), testing::IsEmpty())
            << "callbacks that code runs by name and none binds";
    }
    view::FeatureTable table;
    app::ListFeatures(table);
    EXPECT_THAT(RowsAmiss(names, table), testing::IsEmpty());
    test::Game game;
    EXPECT_THAT(GuidesAmiss(names, model::ContentDir() / "ccb/guide"), testing::IsEmpty());
}

TEST(LayoutNames, AFeatureRowThatNamesWhatTheLayoutLacksIsCaught) {
    Names names;
    test::Game game(test::VETERAN);
    game.Login();
    game.GoHome();
    game.Run("tap OnBattle\nwait VChapter\n");
    Gather(names);

    view::FeatureTable table;
    const auto none = [] { return std::optional<bool>(true); };
    table.Add(view::RedDot{.m_owner = "VMainMenu", .m_outlet = "m_lineup", .m_shows = none});
    table.Add(view::FeatureEntry{.m_place = {"VChapter", "OnBtnBottomClick", 4}});
    table.Add(view::FeatureEntry{.m_place = {"VMainNode", "", 3}});
    EXPECT_THAT(RowsAmiss(names, table), testing::IsEmpty());

    table.Add(view::RedDot{.m_owner = "VMainMenu", .m_outlet = "m_lineupDot", .m_shows = none});
    table.Add(view::RedDot{.m_owner = "VMainMneu", .m_outlet = "m_lineup", .m_shows = none});
    table.Add(view::FeatureEntry{.m_place = {"VChapter", "OnBtnBotomClick", 4}});
    table.Add(view::FeatureEntry{.m_place = {"VMainNod", "", 3}});
    EXPECT_THAT(RowsAmiss(names, table),
                testing::ElementsAre("VMainMenu has no m_lineupDot", "no screen is known as VMainMneu",
                                     "VChapter has no OnBtnBotomClick", "no screen is known as VMainNod"));
}

}  // namespace

namespace {

TEST(LayoutNames, AGuideLayoutThatNamesWhatItsScreenLacksIsCaught) {
    Names names;
    test::Game game(test::VETERAN);
    game.Login();
    game.GoHome();
    Gather(names);

    const test::TempPack layouts;
    const auto write = [&](const std::string& step, const std::string& target) {
        layouts.Write(step + ".xml", fmt::format(R"(<include file="ccb/guide/highlight.ccbi" target="{}"/>)", target));
    };
    write("2_2", "m_btnBattle");
    write("10_2", "OnBtnTopClick:1");
    EXPECT_THAT(GuidesAmiss(names, layouts.Path()), testing::IsEmpty());

    // A renamed control, one of another screen, and a layout of no step.
    write("16_1", "m_btnSmithi");
    write("1_3", "m_btnSuper6");
    write("9_9", "m_btnBattle");
    EXPECT_THAT(GuidesAmiss(names, layouts.Path()),
                testing::ElementsAre("9_9 lays its highlight on no known screen", "VCombat has no m_btnSuper6 for 1_3",
                                     "VMainMenu has no m_btnSmithi for 16_1"));
}

}  // namespace
