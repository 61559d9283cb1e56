/*
 * Checks the detail screen that pages through a list of rangers on several tabs. Open hands the
 * list over inside a notification, Swipe moves to a neighbour, and VisibleChildren reads which
 * numbered nodes are shown. The templates come from the game's models, which some tests alter
 * before opening.
 */
#include "view/ranger/viewranger/detail_info.h"

#include "harness/game.h"
#include "model/kungfu/kungfu_manager.h"
#include "model/ranger/ranger_manager.h"
#include "rules/player/ranger_view_info.h"

namespace view::viewranger {
namespace {

const rules::RangerViewInfo ZHAO_YUN{
    1, 101, 30, 4321, 5, {3}, {4024, 5007, 9}, {301, 999, 303, 304, 305}, {1000, 200, 150, 90, 125, 80}};
const rules::RangerViewInfo GUAN_YU{2, 102, 12, 987, 4, {}, {4063}, {302}, {77}};

class DetailInfoTest : public testing::Test {
protected:
    DetailInfoTest() { m_game.Login(); }

    void Open(rules::RangerViewList rangers) {
        AddNotification(NOTIFY_TAG::VIEWRANGER_DETAILINFO_OPEN,
                        std::make_shared<rules::RangerViewList>(std::move(rangers)));
        m_game.Step(2);
    }

    void Swipe(double distance) {
        // A negative distance drags left, to the next ranger; the steps let the page come to rest.
        m_game.Drag({480, 300}, {480 + distance, 300});
        m_game.Step(20);
    }

    static std::string VisibleChildren(std::string_view name) {
        // Tags are joined without a separator, so "13" means nodes 1 and 3.
        std::string tags;
        for (const NodePtr& child : CurLayer().Find(name)->Children())
            if (child->IsVisible()) tags += std::to_string(child->Tag());
        return tags;
    }

    test::Game m_game;
};

TEST_F(DetailInfoTest, AllTabsGoRoundTheListTogether) {
    // The empty second entry is skipped, so one swipe goes from 赵云 to 关羽. The last entry has an
    // unknown template but real gear.
    Open({ZHAO_YUN, {}, GUAN_YU, {.id = 3, .tmplid = 9999, .equipmentmap = {4021}}});
    for (const char* text : {"赵云", "LV.30", "4321", "1000", "12.5%", "8%"}) m_game.Expect(text);
    EXPECT_EQ(VisibleChildren("m_nodeEquip"), "13");

    Swipe(-200);
    m_game.Expect("关羽");
    EXPECT_EQ(VisibleChildren("m_nodeEquip"), "2");
    Swipe(-200);
    m_game.Expect("关羽");
    EXPECT_EQ(VisibleChildren("m_nodeEquip"), "1") << "without a template only the gear is redrawn";

    // Passes the end of the list and returns to 赵云; the tab opened next shows him too, as the tabs
    // share the selection.
    Swipe(-200);
    m_game.Tap("OnClickTab:2");
    m_game.Expect("赵云");
    m_game.ExpectNot("12.5%");
    EXPECT_EQ(VisibleChildren("my_skillimg"), "2578");
    Swipe(200);
    Swipe(200);
    EXPECT_EQ(VisibleChildren("my_skillimg"), "2345");
    EXPECT_EQ(VisibleChildren("my_skillname"), "1");
    m_game.Tap("OnClickTab:3");
    m_game.Expect("关羽");
}

TEST_F(DetailInfoTest, RelationsTakeTheSmallestGroupThatHoldsThem) {
    auto& relations = FindModel<RangerManager>().m_tRelMap.at(1);
    // The groups hold up to 3, 6 and 9 names, so 4 already needs the second and 7 the third.
    for (const auto& [count, group] : std::map<int, std::string>{{3, ""}, {4, "2"}, {6, "2"}, {7, "3"}, {9, "3"}}) {
        relations.resize(count);
        Open({ZHAO_YUN});
        const NodePtr names = CurLayer().Find("m_affectionnode" + group);
        EXPECT_TRUE(names->IsShown()) << count;
        EXPECT_EQ(names->ChildByTag(1)->Tint(), (Color{119, 104, 61}));
        EXPECT_EQ(names->ChildByTag(2)->Tint(), (Color{1, 117, 6}));
    }
}

TEST_F(DetailInfoTest, TheSupersDescriptionBreaksAfterSeventeenCharacters) {
    // Seventeen characters but 49 bytes in UTF-8, as 16 of them take three bytes. A break counted
    // in bytes would fall elsewhere.
    const std::string line = "一二三四五六七八九十一二三四五六7";
    for (const std::string rest : {"", "%", "八九"}) {
        FindModel<KungfuManager>().m_kfTmplMap.at(101).m_sDesc = line + rest;
        Open({ZHAO_YUN});
        EXPECT_EQ(m_game.TextOf("m_warriors1"), line);
        EXPECT_EQ(m_game.TextOf("m_warriors2"), rest);
    }
}

TEST_F(DetailInfoTest, SurvivesAnEmptyListAndAnUnknownTab) {
    Open({});
    // With no rangers a swipe has nothing to turn to and must do nothing.
    Swipe(-200);
    m_game.ExpectNot("战力");
    CurScreen<VDetailInfo>()->OnClickTab(4);
    m_game.Step(10);
    m_game.Expect("里面啥也没有，别看了");
}

}  // namespace
}  // namespace view::viewranger
